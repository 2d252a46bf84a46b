#pragma once
// Loopback stand-in of the application server, the central platform and the
// parent server. Tests start it in-process; the devserver program runs it
// with a scenario file for the demo. Its AES and HMAC are OpenSSL's, never the
// client's, so a fault shared by both sides cannot pass a test.

#include "Json.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class HeldPort;

enum class Role { Central, Org, Parent };
const char* roleName(Role role);  // "central", "org", "parent"

// The key texts a deployment shares between client and server.
struct Keys {
    std::string signKey;      // modes 1 and 2
    std::string aesKey;       // mode 2, and RetArray 8 replies to modes 0-2
    std::string openSignKey;  // mode 3
    std::string openAesKey;   // mode 3, and RetArray 8 replies to mode 3
    std::string queryPassWord;    // APP_Open_Sql: functionpass is its upper-hex MD5
    std::string queryAccessCode;  // APP_Open_Sql: encoding of a query

    // The deployment's keys, from the [Interface] section of the settings file
    // the client reads too.
    static Keys FromSettings();
};

// Ret codes of a signed request the stand-in refuses, as a server does.
namespace Refusal {
constexpr int BadSignature = -101;   // the signature verifies under no key
constexpr int StaleTime = -102;      // the signed time is outside the allowed skew
constexpr int TimeNotInPath = -103;  // kinds 3 and 9: signed over another time than the path's
constexpr int BadPayload = -104;     // signed, but the payload decodes to no request object
constexpr int MalformedRequest = -105;  // a body that is no JSON object, or an envelope of another shape
}  // namespace Refusal

// One request as the server decoded it.
struct RecordedRequest {
    Role role = Role::Org;
    std::string httpMethod;             // "GET" or "POST"
    std::string rawPath;                // as received, before decoding
    std::vector<std::string> segments;  // path split at "/", each percent-decoded
    std::string serverClass;            // e.g. "TResult_ServerMethods1"
    std::string method;                 // server method, e.g. "APP_Open_Sql"
    std::vector<std::string> args;      // segments after the method
    std::string contentType;
    std::string rawBody;
    // -1: no body; 0: plain JSON; 1-3: envelope mode found by the key whose
    // signature verifies; 4: envelope whose signature verified under no key.
    int mode = -1;
    bool signatureValid = false;
    std::string timeText;     // time text the signature was made with ("" when unknown)
    bool timeInUrl = false;   // the time text was taken from the path (kinds 3 and 9)
    bool timeFresh = false;   // within the allowed skew of the server's clock
    std::optional<JsonValue> json;  // decoded request object, pairs in their order
    std::string payload;      // envelope payload as sent
    std::string signature;    // envelope signature as sent
    std::optional<std::string> bodyExtra;  // third envelope string
    std::string sqlText;      // APP_Open_Sql: the decoded sqlstr (Base64 undone for commands)
    // A malformed request, or a signed one that failed verification, is
    // answered with this Ret (a Refusal code) and Msg and reaches no script
    // or handler; 0 and "" when it passed or was not signed.
    int refusedRet = 0;
    std::string refusedMsg;

    // Text of a key of the decoded object, "" when absent.
    std::string value(const std::string& key) const;
    std::vector<std::string> keys() const;  // keys of the decoded object, in order
};

// A scripted answer. By default: Ret 0, Msg "OK", RetArray 1, Data [].
struct Reply {
    int ret = 0;
    std::string msg = "OK";
    std::optional<int> retArray = 1;  // nullopt: the key is left out
    // Rows or object to send; encoded by retArray: 0 object as is, 8 AES of its
    // JSON text under the request mode's key then Base64, 9 Base64 of its JSON
    // text, anything else as is. nullopt leaves Data out.
    std::optional<JsonValue> data = JsonValue::array();
    // Data sent verbatim, bypassing the encoding above (malformed replies).
    std::optional<JsonValue> rawData;
    // With RetArray 8 or 9: Data made from this text (encrypted or Base64)
    // instead of a JSON value's text, so that over-escaped rows can be sent.
    std::optional<std::string> dataText;
    std::vector<std::pair<std::string, JsonValue>> extraKeys;  // added to the reply object
    std::optional<std::string> rawBody;  // the whole HTTP body instead of an envelope
    std::string contentType = "application/json";
    int httpStatus = 200;
    int delayMs = 0;       // wait before answering
    bool drop = false;     // close the connection without an answer
    bool noAnswer = false; // never answer (until the server stops)
    bool held = false;     // answer once releaseHeld() is called (never, when the server stops first)

    static Reply rows(JsonValue rows, int retArray = 1);
    static Reply error(int ret, std::string msg);
    static Reply raw(std::string body, std::string contentType = "text/html");
};

// A file the stand-in serves at a path, for the downloader and the demo. Every
// option shapes what goes on the wire, so that a fault is a scripted answer.
struct FileReply {
    enum class Length { Announced, Chunked, UntilClose };  // how the body is delimited
    enum class Head { Answer, NotAllowed, Drop };          // how a HEAD is answered

    std::string body;
    std::string contentType = "application/octet-stream";
    int httpStatus = 200;
    Length length = Length::Announced;
    // Content-Length sent instead of the body's size; a larger one makes a
    // truncated answer, since the connection closes after the body.
    std::optional<std::size_t> announcedLength;
    // Content-Length of the HEAD answer instead (a file that changed in between).
    std::optional<std::size_t> headLength;
    // Throttling: the body goes in pieces of chunkBytes (0: one piece) with
    // chunkDelayMs between them.
    std::size_t chunkBytes = 0;
    int chunkDelayMs = 0;
    // The pieces after the first wait for releaseHeld(), as held answers do.
    bool held = false;
    // Answer: the GET's status and headers without a body; NotAllowed: 405;
    // Drop: the connection closes without a byte.
    Head head = Head::Answer;

    static FileReply bytes(std::string body, std::string contentType = "application/octet-stream");
    static FileReply page(int httpStatus, std::string html);
    // The answer as sent, status line and headers in the first piece; empty
    // when nothing is sent.
    std::vector<std::string> wire(bool headRequest) const;
};

// A method implemented by the stand-in itself (demo data and later features).
using Handler = std::function<Reply(const RecordedRequest&)>;

struct Config {
    Keys keys;
    std::vector<Role> roles{Role::Central, Role::Org, Role::Parent};
    std::map<Role, int> ports;  // 0 or missing: a free loopback port
    // Served on a port this process holds and keeps past the server, which
    // wins over ports: one port for stand-ins started one after another.
    std::map<Role, const HeldPort*> heldPorts;
    // How far the signed time text may lie from the server's clock.
    int allowedSkewSeconds = 600;
    std::string sqliteDatabase;  // APP_Open_Sql runs here when not scripted ("" = none)
    // The program checks functionpass and encoding of APP_Open_Sql before it
    // runs SQL on the database; tests read them back instead.
    bool checkQueryPass = false;
    bool verbose = false;  // one line per request on stderr (never keys or bodies)
};

class Server {
public:
    explicit Server(Config config);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    bool start();  // binds 127.0.0.1 for every role; false when a port cannot be bound
    void stop();
    int port(Role role) const;
    std::string portText(Role role) const;
    const Config& config() const;

    // Answers, looked up in this order: a queued one-shot answer, a standing
    // answer, a handler, else Ret -1 with "未实现的方法：" + method.
    // functitle "" matches any request of the method; a non-empty one only
    // requests whose functitle equals it, and wins over "".
    void answer(Role role, const std::string& method, Reply reply, const std::string& functitle = "");
    void answerOnce(Role role, const std::string& method, Reply reply, const std::string& functitle = "");
    void handle(Role role, const std::string& method, Handler handler);
    // APP_Open_Sql: the first pattern (ECMAScript regex, searched in the
    // decoded SQL text) that matches answers; later calls replace nothing.
    void answerSql(Role role, const std::string& pattern, Reply reply);
    // Drops one-shot, standing and SQL answers; handlers stay.
    void clearScript();
    // Lets every held answer go that waits now. While one waits, the call
    // that asked for it is running: a test acts inside the call, then lets
    // the call end, whatever the load.
    void releaseHeld();
    int heldAnswers() const;  // how many wait now
    // GET and HEAD of the path (percent-decoded, no query) answer with the
    // file; a later call for the same path replaces it. These requests are
    // recorded too, with an empty method.
    void serveFile(Role role, const std::string& path, FileReply reply);

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requests(const std::string& method) const;
    std::optional<RecordedRequest> lastRequest() const;
    void clearRequests();

    // Runs SQL on the SQLite database after rewriting the server dialect
    // (top n, isnull, getdate(), len, School.., left(), right(), convert to
    // varchar, datediff(minute), "+" on texts, Name=expr in a select list,
    // select into). Exposed for tests.
    static std::string rewriteSql(const std::string& serverSql);
    // Creates (or adds to) a SQLite database file by running the SQL text in
    // one transaction; false with the SQLite message when it fails.
    static bool seedDatabase(const std::string& path, const std::string& sqlText,
                             std::string* error = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace devserver
