// The stand-in server itself, spoken to over loopback with httplib's client
// or a raw socket; envelopes are made here with OpenSSL directly.
#include "DemoMethods.h"
#include "DemoReplies.h"
#include "DemoSeed.h"
#include "DevServerFixture.h"
#include "HeldPort.h"
#include "WaitUntil.h"

#include "Json.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <future>
#include <map>
#include <regex>
#include <set>
#include <thread>

using devserver::FileReply;
using devserver::Reply;
using devserver::Role;
using namespace std::string_view_literals;

namespace {

std::string base64(const std::string& bytes)
{
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string aesEcb(const std::string& keyText, std::string data, bool encrypt)
{
    unsigned char key[16] = {};
    std::memcpy(key, keyText.data(), std::min<std::size_t>(16, keyText.size()));
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    std::string out(data.size() + 16, '\0');
    int n = 0;
    int tail = 0;
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                     reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

std::string aesEncrypt(const std::string& key, std::string plain)
{
    plain.append(16 - plain.size() % 16, '\0');
    return base64(aesEcb(key, plain, true));
}

std::string aesDecrypt(const std::string& key, const std::string& cipher)
{
    // EVP_DecodeBlock keeps the bytes of "=" padding; the cipher never has any
    // in a whole number of 16-byte blocks beyond what the zero cut removes.
    std::string bytes(cipher.size(), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                  reinterpret_cast<const unsigned char*>(cipher.data()),
                                  static_cast<int>(cipher.size()));
    bytes.resize(static_cast<std::size_t>(n) / 16 * 16);
    std::string plain = aesEcb(key, bytes, false);
    return plain.substr(0, plain.find('\0'));
}

std::string hmacHex(const std::string& key, const std::string& text)
{
    unsigned char digest[32];
    unsigned int n = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &n);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < n; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

std::string md5Upper(const std::string& text)
{
    unsigned char digest[16];
    unsigned int n = 0;
    EVP_Digest(text.data(), text.size(), digest, &n, EVP_md5(), nullptr);
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned i = 0; i < n; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

std::string envelope(const std::string& payload, const std::string& signature,
                     const std::optional<std::string>& extra = std::nullopt)
{
    JsonValue params = JsonValue::array();
    params.append(JsonValue::string(std::string_view(payload)));
    params.append(JsonValue::string(std::string_view(signature)));
    if (extra)
        params.append(JsonValue::string(std::string_view(*extra)));
    JsonValue body = JsonValue::object();
    body.add("_parameters"sv, std::move(params));
    return body.toJson();
}

// Envelope of the request text in a mode, as the client builds it.
std::string signedBody(int mode, const std::string& json, const std::string& timeText,
                       const devserver::Keys& keys)
{
    std::string payload;
    if (mode == 1)
        payload = base64(json);
    else
        payload = aesEncrypt(mode == 3 ? keys.openAesKey : keys.aesKey, json);
    const std::string& signKey = mode == 3 ? keys.openSignKey : keys.signKey;
    return envelope(payload, hmacHex(signKey, timeText + payload));
}

std::string nowText(int offset = 0)
{
    return std::to_string(static_cast<long long>(std::time(nullptr)) + offset);
}

httplib::Result post(int port, const std::string& path, const std::string& body,
                     const std::string& contentType = "text/plain")
{
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30, 0);
    return client.Post(path.c_str(), body, contentType.c_str());
}

httplib::Result get(int port, const std::string& path)
{
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30, 0);
    return client.Get(path.c_str());
}

// Sends bytes as they stand and reads until the server closes; with
// endSending, the server reads the end of the stream after them.
std::string rawExchange(int port, const std::string& request, bool endSending = false)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval tv{30, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string answer;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0
        && send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        if (endSending)
            shutdown(fd, SHUT_WR);
        char buffer[4096];
        ssize_t n;
        while ((n = recv(fd, buffer, sizeof buffer, 0)) > 0)
            answer.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return answer;
}

// Element 0 of the reply's result array.
JsonValue replyItem(const httplib::Result& res)
{
    if (!res)
        return {};
    const auto body = JsonValue::parse(res->body);
    if (!body || !body->find("result"))
        return {};
    return body->find("result")->at(0);
}

std::string text(const JsonValue& object, std::string_view key)
{
    const JsonValue* v = object.find(key);
    return v ? v->valueText() : std::string("<absent>");
}

constexpr auto kResultPath = "/datasnap/rest/TResult_ServerMethods1/";

}  // namespace

TEST(DevServerRewriteSql, ServerDialectBecomesSqlite)
{
    struct Case {
        const char* server;
        const char* sqlite;
    };
    const Case cases[] = {
        {"select top 10 OrgID from Info_Org", "select OrgID from Info_Org limit 10"},
        {"SELECT TOP 1 a FROM t ORDER BY b DESC;", "SELECT a FROM t ORDER BY b DESC limit 1;"},
        {"select distinct top (3) a from t", "select distinct a from t limit 3"},
        {"select top 2 * from t where x in (select top 1 y from u) order by x",
         "select * from t where x in (select y from u limit 1) order by x limit 2"},
        {"select isnull(a,'') from t", "select ifnull(a,'') from t"},
        {"select ISNULL (a, 0), getdate(), GetDate ( ) from t",
         "select ifnull(a, 0), datetime('now','localtime'), datetime('now','localtime') from t"},
        {"select len(OrgName), lengthy from School..Info_School",
         "select length(OrgName), lengthy from School_Info_School"},
        {"select 'top 5 isnull(x) School..T len(' as s from t where n = 'it''s top 1'",
         "select 'top 5 isnull(x) School..T len(' as s from t where n = 'it''s top 1'"},
        {"update t set a = 1", "update t set a = 1"},
        // "+" takes the operands' types at run time; "-" keeps its place.
        {"select a.x+'_'+(case when b=1 then 'y' end)+f(c) as n from t",
         "select mssql_plus(mssql_plus(mssql_plus(a.x,'_'),(case when b=1 then 'y' end)),f(c)) as n from t"},
        {"select a-b+c, -d+e*2 from t", "select mssql_plus((a-b),c), mssql_plus(-d,e*2) from t"},
        {"update t set n=n+1 where k='a+b'", "update t set n=mssql_plus(n,1) where k='a+b'"},
        {"select right(a.FileName,10) as f from t a right join u on 1=1",
         "select substr(a.FileName,-(10)) as f from t a right join u on 1=1"},
        {"select a.*,AddMedals=a.g+a.r,b.n from t a", "select a.*,mssql_plus(a.g,a.r) as AddMedals,b.n from t a"},
        {"select a, X = case when b = 1 then 2 else 3 end from t where c=1",
         "select a, case when b = 1 then 2 else 3 end as X from t where c=1"},
        {"select a.Sportid,count(*) as n into [AB_12] from T a group by a.Sportid",
         "create table [AB_12] as select a.Sportid,count(*) as n from T a group by a.Sportid"},
        {"insert into t (a) select b from u", "insert into t (a) select b from u"},
        {"select a+'x' -- a+'y', b\nfrom t", "select mssql_plus(a,'x') -- a+'y', b\nfrom t"},
        {"select datediff(minute,p.DocTime,p.ProcessTime) as m from p",
         "select (cast(strftime('%s',p.ProcessTime) as integer)/60-cast(strftime('%s',p.DocTime) as integer)/60) as m "
         "from p"},
        {"select left(a.Code,2), Left ( f(b, 'x,y') , n+1 ) from t a left outer join u on 1=1",
         "select substr(a.Code,1,2), substr ( f(b, 'x,y') ,1, mssql_plus(n,1) ) from t a left outer join u on 1=1"},
        {"select convert(varchar(8), a.Born), CONVERT(varchar, (x+1)*2) from t a",
         "select substr(cast(a.Born as text),1,8), (cast((mssql_plus(x,1))*2 as text)) from t a"},
        {"select convert(int, a), CONVERT ( INT , b.Score ) from t", "select cast(a as integer), cast (b.Score as integer ) from t"},
        {"select convert(varchar(10),convert(int,e.Score)) as s from t",
         "select substr(cast(cast(e.Score as integer) as text),1,10) as s from t"},
        {"select convert(varchar(20),Year(getdate())-22), year(a.d) from t",
         "select substr(cast(cast(strftime('%Y',datetime('now','localtime')) as integer)-22 as text),1,20), "
         "cast(strftime('%Y',a.d) as integer) from t"},
        {"select convert(varchar(19), getdate(), 120), convert(varchar(10),GETDATE(),120)",
         "select substr(datetime('now','localtime'),1,19), substr(datetime('now','localtime'),1,10)"},
        // Every operand kind a text "+" has: the values' types decide at run time.
        {"select 'No.'+a, convert(varchar(4),n)+'/'+left(b,1)+right(c,2)+substring(d,1,2)"
         "+rtrim(e)+ltrim(f)+isnull(g,'') from t",
         "select mssql_plus('No.',a), mssql_plus(mssql_plus(mssql_plus(mssql_plus(mssql_plus(mssql_plus(mssql_plus("
         "substr(cast(n as text),1,4),'/'),substr(b,1,1)),substr(c,-(2))),substring(d,1,2)),rtrim(e)),ltrim(f)),"
         "ifnull(g,'')) from t"},
        {"select charindex('-',a.v)+1, CharIndex ( '.' , substring(b,2,9) ) from t a",
         "select mssql_plus(instr(a.v,'-'),1), instr (substring(b,2,9),'.' ) from t a"},
        // The competition-result list: two text columns joined, the school's joins in parentheses, the tree's year.
        {"select GameGroup+EventName as EventName1,b.TeamName as SportName from ( school..Result_Game a "
         " left outer join tbAthlete_info c on a.SchoolID=c.SchoolID and a.AthleteID=c.fGlid ) left outer join "
         "school..Info_Team b on a.schoolid=b.schoolID where a.SchoolID='S' and GameName='省''运会' "
         " and left(GameDate,4)='2024'  order by gameDate DESC, ResultID DESC",
         "select mssql_plus(GameGroup,EventName) as EventName1,b.TeamName as SportName from ( school_Result_Game a "
         " left outer join tbAthlete_info c on a.SchoolID=c.SchoolID and a.AthleteID=c.fGlid ) left outer join "
         "school_Info_Team b on a.schoolid=b.schoolID where a.SchoolID='S' and GameName='省''运会' "
         " and substr(GameDate,1,4)='2024'  order by gameDate DESC, ResultID DESC"},
        // The household flag's text compared as a number, '' as 0.
        {"select a.x from t a where a.IsNonLocal=0 and ISNONLOCAL <> 1 and a.IsNonLocal<>'0' and a.IsNonLocalX=0",
         "select a.x from t a where cast(a.IsNonLocal as integer)=0 and cast(ISNONLOCAL as integer)<>1 and "
         "a.IsNonLocal<>'0' and a.IsNonLocalX=0"},
        // Forms SQLite runs as they are.
        {"select upper(a), rtrim(b), substring(c,2,3), count(distinct d), case when e=1 then 'y' else 'n' end "
         "from t group by a",
         "select upper(a), rtrim(b), substring(c,2,3), count(distinct d), case when e=1 then 'y' else 'n' end "
         "from t group by a"},
        {"select a.x from t a left outer join (u b left outer join v c on c.k=b.k) on b.k=a.k",
         "select a.x from t a left outer join (u b left outer join v c on c.k=b.k) on b.k=a.k"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(devserver::Server::rewriteSql(c.server), c.sqlite) << c.server;
}

TEST_F(DevServerTest, PathSegmentsAreDecodedOneByOne)
{
    const std::string path = std::string(kResultPath)
        + "APP_Test/a%2Fb%25c%20%E5%BC%A0/10.0.0.5%7CWIN32/x+y//";
    const std::string answer = rawExchange(server().port(Role::Org),
                                           "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    ASSERT_NE(answer.find("\r\n\r\n"), std::string::npos) << answer;
    const auto body = JsonValue::parse(answer.substr(answer.find("\r\n\r\n") + 4));
    ASSERT_TRUE(body);
    const JsonValue& item = body->find("result")->at(0);
    EXPECT_EQ(item.toJson(), R"({"Ret":-1,"Msg":"未实现的方法：APP_Test","RetArray":1,"Data":[]})");

    const auto request = server().lastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->role, Role::Org);
    EXPECT_EQ(request->httpMethod, "GET");
    EXPECT_EQ(request->rawPath, path);
    EXPECT_EQ(request->serverClass, "TResult_ServerMethods1");
    EXPECT_EQ(request->method, "APP_Test");
    const std::vector<std::string> args{"a/b%c 张", "10.0.0.5|WIN32", "x+y", "", ""};
    EXPECT_EQ(request->args, args);
    EXPECT_EQ(request->segments.size(), 4 + args.size());
    EXPECT_EQ(request->mode, -1);
}

TEST_F(DevServerTest, EnvelopeModeIsFoundByTheKeyThatVerifies)
{
    const devserver::Keys keys = testKeys();
    ASSERT_FALSE(keys.signKey.empty());
    ASSERT_FALSE(keys.openAesKey.empty());
    const std::string json = R"({"b":"1","a":"张三","functitle":"x"})";
    const std::string t = nowText();
    const std::string skewed = nowText(-30);
    struct Case {
        const char* name;
        std::string path;
        std::string body;
        std::string contentType;
        int mode;
        bool signatureValid;
        std::string timeText;
        bool timeInUrl;
    };
    const std::string kind9 = std::string(kResultPath) + "Interface_X/10.0.0.5|WIN32/";
    const std::string kind0 = std::string(kResultPath) + "APP_X/10.0.0.5|WIN32/user7";
    const std::string kind0Signed = std::string(kResultPath) + "APP_X/user7";
    const Case cases[] = {
        {"plain", kind0, json, "application/json", 0, false, "", false},
        {"mode 1", kind9 + t, signedBody(1, json, t, keys), "text/plain", 1, true, t, true},
        {"mode 2", kind9 + t + "/abc", signedBody(2, json, t, keys), "text/plain", 2, true, t, true},
        {"mode 3", kind9 + t, signedBody(3, json, t, keys), "text/plain", 3, true, t, true},
        {"no url time", kind0Signed, signedBody(2, json, skewed, keys), "text/plain", 2, true, skewed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server().clearRequests();
        server().answerOnce(Role::Org, c.path == kind0 || c.path == kind0Signed ? "APP_X" : "Interface_X",
                            Reply::error(5, "答了"));
        const JsonValue item = replyItem(post(server().port(Role::Org), c.path, c.body, c.contentType));
        EXPECT_EQ(text(item, "Msg"), "答了");
        const auto r = server().lastRequest();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->mode, c.mode);
        EXPECT_EQ(r->signatureValid, c.signatureValid);
        EXPECT_EQ(r->timeText, c.timeText);
        EXPECT_EQ(r->timeInUrl, c.timeInUrl);
        EXPECT_EQ(r->timeFresh, c.signatureValid);
        EXPECT_EQ(r->refusedRet, 0);
        EXPECT_EQ(r->contentType, c.contentType);
        ASSERT_TRUE(r->json);
        EXPECT_EQ(r->json->toJson(), json);
        EXPECT_EQ(r->keys(), (std::vector<std::string>{"b", "a", "functitle"}));
        EXPECT_EQ(r->value("a"), "张三");
    }
}

TEST_F(DevServerTest, SignedRequestsThatDoNotVerifyAreRefused)
{
    using namespace devserver;
    const Keys keys = testKeys();
    const std::string json = R"({"functitle":"x"})";
    const std::string t = nowText();
    // Each time text is taken once: the path and the signature must agree
    // even when a second boundary passes between them.
    const std::string behind590 = nowText(-590), ahead590 = nowText(590), behind3600 = nowText(-3600),
                      ahead610 = nowText(610);
    const std::string kind9 = std::string(kResultPath) + "Interface_X/10.0.0.5|WIN32/";
    const std::string kind2 = "/datasnap/rest/TSchool_ServerMethods1/Interface_X/s";
    const std::string kind3 = "/datasnap/rest/TVehicle_ServerMethods1/Interface_X/10.0.0.5|WIN32/";
    Keys wrongSign = keys;
    wrongSign.signKey = "another key";
    wrongSign.openSignKey = "another key";
    const std::string stale = "请求时间超出允许范围（600秒）！";
    const std::string notInPath = "签名时间与请求地址中的时间不一致！";
    struct Case {
        const char* name;
        std::string path;
        std::string body;
        int ret;          // 0: accepted, answered by the script
        std::string msg;
    } cases[] = {
        {"path time, 590 s behind", kind9 + behind590, signedBody(2, json, behind590, keys), 0, ""},
        {"path time, 590 s ahead", kind9 + ahead590, signedBody(1, json, ahead590, keys), 0, ""},
        {"no path time, 590 s behind", kind2, signedBody(2, json, nowText(-590), keys), 0, ""},
        {"mode 2 under a key the server does not hold", kind9 + t, signedBody(2, json, t, wrongSign),
         Refusal::BadSignature, "签名验证失败！"},
        {"mode 3 under a key the server does not hold", kind9 + t, signedBody(3, json, t, wrongSign),
         Refusal::BadSignature, "签名验证失败！"},
        {"payload changed after signing", kind9 + t,
         envelope(base64(R"({"functitle":"y"})"), hmacHex(keys.signKey, t + base64(json))), Refusal::BadSignature,
         "签名验证失败！"},
        {"path time an hour behind", kind9 + behind3600, signedBody(2, json, behind3600, keys),
         Refusal::StaleTime, stale},
        {"path time 610 s ahead", kind3 + ahead610, signedBody(3, json, ahead610, keys), Refusal::StaleTime,
         stale},
        {"no path time, an hour behind", kind2, signedBody(2, json, nowText(-3600), keys), Refusal::BadSignature,
         "签名验证失败！"},
        {"signed over another time than the path's", kind9 + t, signedBody(2, json, nowText(-30), keys),
         Refusal::TimeNotInPath, notInPath},
        {"kind 3 signed over another time", kind3 + t, signedBody(3, json, nowText(5), keys), Refusal::TimeNotInPath,
         notInPath},
        {"signed, but encrypted under another key", kind9 + t,
         [&] {
             const std::string payload = aesEncrypt("another aes key", json);
             return envelope(payload, hmacHex(keys.signKey, t + payload));
         }(),
         Refusal::BadPayload, "请求数据无法解密！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server().clearScript();
        server().answerOnce(Role::Org, "Interface_X", Reply::error(5, "答了"));
        const JsonValue item = replyItem(post(server().port(Role::Org), c.path, c.body));
        const auto r = server().lastRequest();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->refusedRet, c.ret);
        if (c.ret == 0) {
            EXPECT_EQ(text(item, "Msg"), "答了");
            EXPECT_TRUE(r->signatureValid);
            EXPECT_TRUE(r->timeFresh);
            continue;
        }
        // A refusal reaches no script: the queued answer is still there.
        EXPECT_EQ(text(item, "Ret"), std::to_string(c.ret));
        EXPECT_EQ(text(item, "Msg"), c.msg);
        EXPECT_EQ(r->refusedMsg, c.msg);
        EXPECT_EQ(text(replyItem(post(server().port(Role::Org), kind9 + t, signedBody(2, json, t, keys))), "Msg"),
                  "答了");
    }
}

TEST_F(DevServerTest, PathTimeThatIsNoWholeNumberIsRefused)
{
    using namespace devserver;
    const Keys keys = testKeys();
    const std::string json = R"({"functitle":"x"})";
    const std::string kind9 = std::string(kResultPath) + "Interface_X/10.0.0.5|WIN32/";
    const std::string kind3 = "/datasnap/rest/TVehicle_ServerMethods1/Interface_X/10.0.0.5|WIN32/";
    const std::string bareAddress = std::string(kResultPath) + "Interface_X/127.0.0.1/";
    const std::string notInPath = "签名时间与请求地址中的时间不一致！";
    const std::string t = nowText();
    struct Case {
        const char* name;
        std::string path;
        int mode;
        std::string signedTime;  // the time text the signature is made over
        int ret;
        std::string msg;
    } cases[] = {
        {"letters", kind9 + "abc", 2, t, Refusal::TimeNotInPath, notInPath},
        {"empty", kind9, 2, t, Refusal::TimeNotInPath, notInPath},
        {"19 digits", kind9 + "1" + std::string(18, '0'), 2, t, Refusal::TimeNotInPath, notInPath},
        {"plus sign", kind9 + "+" + t, 1, t, Refusal::TimeNotInPath, notInPath},
        {"trailing blank", kind9 + t + "%20", 2, t, Refusal::TimeNotInPath, notInPath},
        {"kind 3, letters", kind3 + "abc", 3, t, Refusal::TimeNotInPath, notInPath},
        {"address without |WIN32, letters", bareAddress + "abc", 2, t, Refusal::TimeNotInPath, notInPath},
        {"signed over the plus sign's text", kind9 + "+" + t, 2, "+" + t, Refusal::BadSignature, "签名验证失败！"},
        {"signed over the blank's text", kind9 + t + "%20", 2, t + " ", Refusal::BadSignature, "签名验证失败！"},
        {"whole number, as the client sends it", kind9 + t + "/extra", 2, t, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server().clearScript();
        server().answerOnce(Role::Org, "Interface_X", Reply::error(5, "答了"));
        const JsonValue item = replyItem(post(server().port(Role::Org), c.path, signedBody(c.mode, json, c.signedTime, keys)));
        const auto r = server().lastRequest();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->refusedRet, c.ret);
        EXPECT_EQ(text(item, "Ret"), std::to_string(c.ret == 0 ? 5 : c.ret));
        EXPECT_EQ(text(item, "Msg"), c.ret == 0 ? "答了" : c.msg);
    }
}

class DevServerSkewTest : public DevServerTest {
protected:
    void configure(devserver::Config& config) override { config.allowedSkewSeconds = 30; }
};

TEST_F(DevServerSkewTest, AllowedSkewIsASetting)
{
    const devserver::Keys keys = testKeys();
    const std::string json = R"({"functitle":"x"})";
    const std::string kind9 = std::string(kResultPath) + "Interface_X/10.0.0.5|WIN32/";
    const std::string behind20 = nowText(-20), behind60 = nowText(-60);
    EXPECT_EQ(text(replyItem(post(server().port(Role::Org), kind9 + behind20, signedBody(2, json, behind20, keys))),
                   "Msg"), "未实现的方法：Interface_X");
    const JsonValue item = replyItem(post(server().port(Role::Org), kind9 + behind60, signedBody(2, json, behind60, keys)));
    EXPECT_EQ(text(item, "Ret"), std::to_string(devserver::Refusal::StaleTime));
    EXPECT_EQ(text(item, "Msg"), "请求时间超出允许范围（30秒）！");
}

TEST_F(DevServerTest, AnswersGoUncompressed)
{
    server().answer(Role::Org, "APP_Big", Reply::rows(*JsonValue::parse(R"([{"a":"一二三四五六七八九十"}])"sv)));
    const std::string answer = rawExchange(server().port(Role::Org),
                                           "GET " + std::string(kResultPath) + "APP_Big HTTP/1.1\r\nHost: x\r\n"
                                           "Accept-Encoding: gzip, deflate, br\r\n\r\n");
    const auto headEnd = answer.find("\r\n\r\n");
    ASSERT_NE(headEnd, std::string::npos) << answer;
    std::string head = answer.substr(0, headEnd);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(head.find("content-encoding"), std::string::npos) << head;
    EXPECT_EQ(answer.substr(headEnd + 4), R"({"result":[{"Ret":0,"Msg":"OK","RetArray":1,"Data":[{"a":"一二三四五六七八九十"}]}]})");
}

TEST_F(DevServerTest, EnvelopeKeepsPayloadSignatureAndBodyExtra)
{
    const devserver::Keys keys = testKeys();
    const std::string t = nowText();
    const std::string payload = base64(R"({"k":"v"})");
    const std::string signature = hmacHex(keys.signKey, t + payload);
    ASSERT_TRUE(post(server().port(Role::Central), std::string(kResultPath) + "APP_Photo/1.2.3.4|WIN32/" + t,
                     envelope(payload, signature, "cGhvdG8=")));
    const auto r = server().lastRequest();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->role, Role::Central);
    EXPECT_EQ(r->mode, 1);
    EXPECT_EQ(r->payload, payload);
    EXPECT_EQ(r->signature, signature);
    EXPECT_EQ(r->bodyExtra, std::optional<std::string>("cGhvdG8="));
}

TEST_F(DevServerTest, GetCarryingABodyIsRecorded)
{
    // A short body arrives with the head; a long one goes on past what is
    // read with it.
    for (const std::string& body :
         {std::string(R"({"_parameters":["QUJD"]})"), R"({"_parameters":[")" + std::string(20000, 'Q') + R"("]})"}) {
        SCOPED_TRACE(body.size());
        const std::string answer = rawExchange(server().port(Role::Org),
                                               "GET " + std::string(kResultPath) + "APP_Get/a HTTP/1.1\r\n"
                                               "Host: x\r\nContent-Type: text/plain\r\nContent-Length: "
                                               + std::to_string(body.size()) + "\r\n\r\n" + body);
        EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
        const auto r = server().lastRequest();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->httpMethod, "GET");
        EXPECT_EQ(r->rawBody, body);
        EXPECT_EQ(r->mode, 0);
    }
}

TEST_F(DevServerTest, PostBodiesArriveWholeWhateverTheirShape)
{
    const devserver::Keys keys = testKeys();
    const std::string t = nowText();
    const std::string payload = base64(R"({"k":"v"})");
    const std::string path = std::string(kResultPath) + "APP_Photo/1.2.3.4|WIN32/" + t;
    const std::string signature = hmacHex(keys.signKey, t + payload);
    std::string longExtra(3 * 1024 * 1024 + 7, 'Q');
    for (std::size_t i = 0; i < longExtra.size(); i += 997)
        longExtra[i] = "AZaz09+/"[i % 8];
    const std::string escapedExtra = R"(line\n\"quoted\"\u4e00)" + std::string(5000, 'x');
    const auto lengthHead = [&](const std::string& body) {
        return "POST " + path + " HTTP/1.1\r\nHost: x\r\nContent-Type: text/plain\r\nContent-Length: "
            + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    const auto chunked = [&](const std::string& body) {
        std::string out = "POST " + path + " HTTP/1.1\r\nHost: x\r\nContent-Type: text/plain\r\n"
                          "Transfer-Encoding: chunked\r\n\r\n";
        for (std::size_t at = 0; at < body.size(); at += 1000) {
            const std::string piece = body.substr(at, 1000);
            char size[16];
            std::snprintf(size, sizeof size, "%zx", piece.size());
            out += size + std::string("\r\n") + piece + "\r\n";
        }
        return out + "0\r\n\r\n";
    };
    struct Case {
        const char* name;
        std::string body;
        bool chunkedBody;
        std::optional<std::string> extra;  // the body's third string, undone
    } cases[] = {
        {"short, with the head", envelope(payload, signature, "cGhvdG8="), false, "cGhvdG8="},
        {"several pieces long", envelope(payload, signature, longExtra), false, longExtra},
        {"escaped text", envelope(payload, signature, "x"), false, std::nullopt},
        {"chunked", envelope(payload, signature, longExtra.substr(0, 4500)), true, longExtra.substr(0, 4500)},
    };
    // The escaped text as the client's JSON writer sends it.
    cases[2].body = R"({"_parameters":[")" + payload + R"(",")" + signature + R"(",")" + escapedExtra + R"("]})";
    cases[2].extra = "line\n\"quoted\"一" + std::string(5000, 'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server().clearRequests();
        const std::string answer = rawExchange(server().port(Role::Central), c.chunkedBody ? chunked(c.body) : lengthHead(c.body));
        EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer.substr(0, 200);
        const auto r = server().lastRequest();
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->rawBody == c.body);
        EXPECT_EQ(r->mode, 1);
        EXPECT_EQ(r->value("k"), "v");
        ASSERT_TRUE(r->bodyExtra);
        EXPECT_EQ(r->bodyExtra->size(), c.extra->size());
        EXPECT_TRUE(*r->bodyExtra == *c.extra);
    }
}

TEST_F(DevServerTest, PostCutShortOfItsLengthIsNotTaken)
{
    const std::string body = R"({"_parameters":["QUJD","sig"]})";
    const std::string answer = rawExchange(server().port(Role::Org),
                                           "POST " + std::string(kResultPath) + "APP_Cut HTTP/1.1\r\nHost: x\r\n"
                                           "Content-Type: text/plain\r\nContent-Length: "
                                           + std::to_string(body.size() + 10) + "\r\n\r\n" + body,
                                           true);
    EXPECT_EQ(answer.rfind("HTTP/1.1 400", 0), 0u) << answer;
    EXPECT_TRUE(server().requests("APP_Cut").empty());
}

TEST_F(DevServerTest, MalformedRequestsAreRefusedAsSuch)
{
    const std::string path = std::string(kResultPath) + "APP_X/10.0.0.5|WIN32/user7";
    const std::string notJson = "请求格式错误：请求数据不是JSON对象！";
    const std::string badEnvelope = "请求格式错误：_parameters须含数据与签名两个字符串！";
    struct Case {
        const char* name;
        std::string httpMethod;
        std::string body;
        std::string msg;  // "" when it is answered
    } cases[] = {
        {"text", "POST", "userid=1&pass=2", notJson},
        {"cut-off object", "POST", R"({"userid":"1")", notJson},
        {"array", "POST", R"(["QUJD","sig"])", notJson},
        {"string", "POST", R"("QUJD")", notJson},
        {"one element", "POST", R"({"_parameters":["QUJD"]})", badEnvelope},
        {"no element", "POST", R"({"_parameters":[]})", badEnvelope},
        {"number payload", "POST", R"({"_parameters":[123,"sig"]})", badEnvelope},
        {"object payload", "POST", R"({"_parameters":[{"userid":"1"},"sig"]})", badEnvelope},
        {"number signature", "POST", R"({"_parameters":["QUJD",5]})", badEnvelope},
        {"parameters not a list", "POST", R"({"_parameters":"QUJD"})", badEnvelope},
        {"one element, GET without a request object", "GET", R"({"_parameters":["QUJD"]})", ""},
        {"plain object", "POST", R"({"userid":"1"})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server().clearScript();
        server().answerOnce(Role::Org, "APP_X", Reply::error(5, "答了"));
        const std::string answer = rawExchange(server().port(Role::Org),
                                               c.httpMethod + " " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                                               "Content-Type: text/plain\r\nContent-Length: "
                                               + std::to_string(c.body.size()) + "\r\n\r\n" + c.body);
        const auto headEnd = answer.find("\r\n\r\n");
        ASSERT_NE(headEnd, std::string::npos) << answer;
        const auto reply = JsonValue::parse(answer.substr(headEnd + 4));
        ASSERT_TRUE(reply && reply->find("result")) << answer;
        const JsonValue& item = reply->find("result")->at(0);
        const auto r = server().lastRequest();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->rawBody, c.body);
        if (c.msg.empty()) {
            EXPECT_EQ(text(item, "Msg"), "答了");
            EXPECT_EQ(r->refusedRet, 0);
            continue;
        }
        EXPECT_EQ(text(item, "Ret"), std::to_string(devserver::Refusal::MalformedRequest));
        EXPECT_EQ(text(item, "Msg"), c.msg);
        EXPECT_EQ(r->refusedMsg, c.msg);
    }
}

TEST_F(DevServerTest, OnceAnswersComeFirstInOrderThenStandingOnes)
{
    server().answer(Role::Org, "APP_List", Reply::error(-5, "standing"));
    server().answer(Role::Org, "APP_List", Reply::error(-6, "standing for t1"), "t1");
    server().answerOnce(Role::Org, "APP_List", Reply::error(-1, "first"));
    server().answerOnce(Role::Org, "APP_List", Reply::error(-2, "second"));
    server().answerOnce(Role::Org, "APP_List", Reply::error(-3, "once for t1"), "t1");
    const int port = server().port(Role::Org);
    const std::string path = std::string(kResultPath) + "APP_List";
    const auto ask = [&](const std::string& functitle) {
        const std::string body = functitle.empty() ? "{}" : R"({"functitle":")" + functitle + "\"}";
        return text(replyItem(post(port, path, body, "application/json")), "Msg");
    };
    EXPECT_EQ(ask(""), "first");
    EXPECT_EQ(ask("t1"), "once for t1");
    EXPECT_EQ(ask("t1"), "second");
    EXPECT_EQ(ask("t2"), "standing");
    EXPECT_EQ(ask("t1"), "standing for t1");
    EXPECT_EQ(ask(""), "standing");
    // Roles keep their own scripts.
    EXPECT_EQ(text(replyItem(get(server().port(Role::Parent), path)), "Msg"), "未实现的方法：APP_List");

    server().handle(Role::Org, "APP_Handled", [](const devserver::RecordedRequest& r) {
        return Reply::error(-9, "handled " + r.value("functitle"));
    });
    EXPECT_EQ(text(replyItem(post(port, std::string(kResultPath) + "APP_Handled", R"({"functitle":"h"})",
                                  "application/json")), "Msg"), "handled h");
    server().clearScript();
    EXPECT_EQ(ask(""), "未实现的方法：APP_List");
    EXPECT_EQ(server().requests("APP_List").size(), 8u);
}

TEST_F(DevServerTest, ReplyDataIsCodedByRetArray)
{
    const devserver::Keys keys = testKeys();
    const auto rows = JsonValue::parse(R"([{"orgid":"D1","n":null}])"sv);
    const auto object = JsonValue::parse(R"({"a":1,"b":null})"sv);
    ASSERT_TRUE(rows && object);
    const std::string t = nowText();
    const std::string path = std::string(kResultPath) + "Interface_Rows/10.0.0.5|WIN32/" + t;
    const std::string json = R"({"functitle":"q"})";
    struct Case {
        int retArray;
        int requestMode;
        const JsonValue* data;
        std::string expected;  // Data as it must arrive, "" for the cipher cases
        std::string decryptKey;
    };
    const Case cases[] = {
        {0, 2, &*object, R"({"a":1,"b":null})", ""},
        {1, 2, &*rows, rows->toJson(), ""},
        {9, 2, &*rows, '"' + base64(rows->toJson()) + '"', ""},
        {8, 2, &*rows, "", keys.aesKey},
        {8, 0, &*rows, "", keys.aesKey},
        {8, 3, &*rows, "", keys.openAesKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("RetArray " + std::to_string(c.retArray) + " mode " + std::to_string(c.requestMode));
        server().answerOnce(Role::Org, "Interface_Rows", Reply::rows(*c.data, c.retArray));
        const std::string body = c.requestMode == 0 ? json : signedBody(c.requestMode, json, t, keys);
        const JsonValue item = replyItem(post(server().port(Role::Org), path, body,
                                              c.requestMode == 0 ? "application/json" : "text/plain"));
        EXPECT_EQ(text(item, "Ret"), "0");
        EXPECT_EQ(text(item, "Msg"), "OK");
        EXPECT_EQ(text(item, "RetArray"), std::to_string(c.retArray));
        ASSERT_TRUE(item.find("Data"));
        if (c.expected.empty())
            EXPECT_EQ(aesDecrypt(c.decryptKey, item.find("Data")->text()), rows->toJson());
        else
            EXPECT_EQ(item.find("Data")->toJson(), c.expected);
    }
}

// The reply's envelope as it goes on the wire, byte for byte, for each shape
// of Data.
TEST_F(DevServerTest, EnvelopeTextOnTheWire)
{
    const auto reply = [](auto shape) {
        Reply r;
        shape(r);
        return r;
    };
    struct Case {
        const char* what;
        Reply reply;
        const char* body;
    } cases[] = {
        {"default", Reply(), R"({"result":[{"Ret":0,"Msg":"OK","RetArray":1,"Data":[]}]})"},
        {"object as is, escaped message, extra keys", reply([](Reply& r) {
             r.ret = -3;
             r.msg = "a\"b\n";
             r.retArray = 0;
             r.data = *JsonValue::parse(R"({"k":[1,"二"]})"sv);
             r.extraKeys.emplace_back("Count", JsonValue::numberText("12"sv));
             r.extraKeys.emplace_back("t\"", JsonValue::string("x"sv));
         }),
         R"({"result":[{"Ret":-3,"Msg":"a\"b\n","RetArray":0,"Data":{"k":[1,"二"]},"Count":12,"t\"":"x"}]})"},
        {"Base64 of the rows", reply([](Reply& r) {
             r.retArray = 9;
             r.data = *JsonValue::parse(R"([{"a":"b"}])"sv);
         }),
         R"({"result":[{"Ret":0,"Msg":"OK","RetArray":9,"Data":"W3siYSI6ImIifV0="}]})"},
        {"Base64 of a text, one byte over", reply([](Reply& r) {
             r.retArray = 9;
             r.dataText = "a";
         }),
         R"({"result":[{"Ret":0,"Msg":"OK","RetArray":9,"Data":"YQ=="}]})"},
        {"Base64 of a text, two bytes over", reply([](Reply& r) {
             r.retArray = 9;
             r.dataText = "ab";
         }),
         R"({"result":[{"Ret":0,"Msg":"OK","RetArray":9,"Data":"YWI="}]})"},
        {"Base64 of whole blocks", reply([](Reply& r) {
             r.retArray = 9;
             r.dataText = "一";
         }),
         R"({"result":[{"Ret":0,"Msg":"OK","RetArray":9,"Data":"5LiA"}]})"},
        {"Base64 of nothing", reply([](Reply& r) {
             r.retArray = 9;
             r.dataText = "";
         }),
         R"({"result":[{"Ret":0,"Msg":"OK","RetArray":9,"Data":""}]})"},
        {"a text as a string", reply([](Reply& r) { r.dataText = R"([{"a":1}])"; }),
         R"({"result":[{"Ret":0,"Msg":"OK","RetArray":1,"Data":"[{\"a\":1}]"}]})"},
        {"verbatim Data, no RetArray", reply([](Reply& r) {
             r.retArray.reset();
             r.rawData = JsonValue::string("not rows"sv);
         }),
         R"({"result":[{"Ret":0,"Msg":"OK","Data":"not rows"}]})"},
        {"no Data", reply([](Reply& r) { r.data.reset(); }), R"({"result":[{"Ret":0,"Msg":"OK","RetArray":1}]})"},
    };
    const int port = server().port(Role::Org);
    const std::string path = std::string(kResultPath) + "APP_Shape";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server().answerOnce(Role::Org, "APP_Shape", c.reply);
        const auto res = get(port, path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->body, c.body);
    }
}

TEST_F(DevServerTest, ScriptedFaultsReachTheWire)
{
    const int port = server().port(Role::Org);
    const std::string path = std::string(kResultPath) + "APP_Fault";

    Reply shaped = Reply::error(-7, "坏了");
    shaped.retArray.reset();
    shaped.data.reset();
    shaped.extraKeys.emplace_back("Extra", JsonValue::string("x"sv));
    server().answerOnce(Role::Org, "APP_Fault", shaped);
    auto res = get(port, path);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, R"({"result":[{"Ret":-7,"Msg":"坏了","Extra":"x"}]})");

    Reply raw = Reply::raw("<html>busy</html>");
    raw.httpStatus = 503;
    server().answerOnce(Role::Org, "APP_Fault", raw);
    res = get(port, path);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 503);
    EXPECT_EQ(res->body, "<html>busy</html>");
    EXPECT_EQ(res->get_header_value("Content-Type"), "text/html");

    Reply malformed;
    malformed.rawData = JsonValue::string("not rows"sv);
    server().answerOnce(Role::Org, "APP_Fault", malformed);
    EXPECT_EQ(text(replyItem(get(port, path)), "Data"), "not rows");

    Reply drop;
    drop.drop = true;
    server().answerOnce(Role::Org, "APP_Fault", drop);
    EXPECT_EQ(rawExchange(port, "GET " + path + " HTTP/1.1\r\nHost: x\r\n\r\n"), "");

    Reply delayed = Reply::error(-8, "late");
    delayed.delayMs = 300;
    server().answerOnce(Role::Org, "APP_Fault", delayed);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(text(replyItem(get(port, path)), "Msg"), "late");
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
}

TEST_F(DevServerTest, StopEndsHeldAnswers)
{
    Reply held;
    held.noAnswer = true;
    server().answer(Role::Org, "APP_Hold", held);
    Reply late;
    late.delayMs = 60000;
    server().answer(Role::Parent, "APP_Late", late);
    const std::string path = std::string(kResultPath);
    Reply kept;
    kept.held = true;
    server().answer(Role::Org, "APP_Kept", kept);
    auto hold = std::async(std::launch::async, [&] { return get(server().port(Role::Org), path + "APP_Hold"); });
    auto wait = std::async(std::launch::async, [&] { return get(server().port(Role::Parent), path + "APP_Late"); });
    auto keep = std::async(std::launch::async, [&] { return get(server().port(Role::Org), path + "APP_Kept"); });
    ASSERT_TRUE(waitUntil([&] { return server().requests().size() == 3 && server().heldAnswers() == 1; }));
    server().stop();
    EXPECT_FALSE(hold.get());
    EXPECT_FALSE(wait.get());
    EXPECT_FALSE(keep.get());
}

// A held answer, and a held file after its first piece, wait until the test
// lets them go; one that comes after a release waits for the next.
TEST_F(DevServerTest, HeldAnswersGoWhenReleased)
{
    const int port = server().port(Role::Org);
    Reply held = Reply::error(-7, "kept");
    held.held = true;
    server().answer(Role::Org, "APP_Kept", held);
    FileReply file = FileReply::bytes(std::string(3000, 'f'));
    file.chunkBytes = 1000;
    file.held = true;
    server().serveFile(Role::Org, "/files/kept.bin", file);
    server().releaseHeld();
    for (const char* what : {"answer", "file"}) {
        const bool isFile = std::string(what) == "file";
        auto asked = std::async(std::launch::async, [&] {
            return get(port, isFile ? std::string("/files/kept.bin") : std::string(kResultPath) + "APP_Kept");
        });
        ASSERT_TRUE(waitUntil([&] { return server().heldAnswers() == 1; })) << what;
        EXPECT_EQ(asked.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout) << what;
        server().releaseHeld();
        const auto res = asked.get();
        ASSERT_TRUE(res) << what;
        if (isFile) {
            EXPECT_EQ(res->body, std::string(3000, 'f'));
        } else {
            EXPECT_EQ(text(replyItem(res), "Msg"), "kept");
        }
        EXPECT_EQ(server().heldAnswers(), 0) << what;
    }
}

// A port held for stand-ins started one after another: each serves on it, and
// between them it refuses connections and no server of a fixed port takes it.
TEST(DevServerHeldPortTest, StandInsOneAfterAnotherServeOnIt)
{
    const devserver::HeldPort held;
    ASSERT_NE(held.port(), 0);
    const std::string path = std::string(kResultPath) + "APP_Held";
    devserver::Config config;
    config.keys = DevServerTest::testKeys();
    config.roles = {Role::Central};
    devserver::Config taker = config;
    taker.ports[Role::Central] = held.port();
    config.heldPorts[Role::Central] = &held;
    for (const char* msg : {"first", "second"}) {
        EXPECT_FALSE(get(held.port(), path)) << msg;
        EXPECT_FALSE(devserver::Server(taker).start()) << msg;
        devserver::Server server(config);
        ASSERT_TRUE(server.start()) << msg;
        EXPECT_EQ(server.port(Role::Central), held.port());
        server.answer(Role::Central, "APP_Held", Reply::error(-7, msg));
        EXPECT_EQ(text(replyItem(get(held.port(), path)), "Msg"), msg);
    }
    EXPECT_FALSE(get(held.port(), path));
}

class DevServerSqlTest : public DevServerTest {
protected:
    void configure(devserver::Config& config) override
    {
        ASSERT_TRUE(dir.isValid());
        database = dir.filePath(QStringLiteral("org.db")).toStdString();
        std::string error;
        ASSERT_TRUE(devserver::Server::seedDatabase(database, R"(
            create table Info_Org (OrgID text, OrgName text, APP_Server_Port integer, ParentOrgID text);
            insert into Info_Org values ('D1', '示范市体育局', 6819, null), ('D2', 'it''s', 6820, 'D1');
            create table School_Info_School (SchoolID text);
            create table School_Result_Game (SchoolID text, id integer, AthleteID text, GameGroup text,
              EventName text, gameDate text, TeamID text);
            insert into School_Result_Game values ('S1', 1, 'A1', '女子甲组', '100', '2024-05-01', 'T1'),
              ('S1', 2, 'A1', null, '跳远', '2023-06-02', 'T9'), ('S1', 3, 'A2', '4', '100', '2024-01-03', 'T1');
            create table School_Info_Team (schoolID text, TeamID text, TeamName text);
            insert into School_Info_Team values ('S1', 'T1', '田径队');
            create table tbAthlete_info (OrgID text, fGlid text, fxm text, SchoolID text);
            insert into tbAthlete_info values ('D1', 'A1', '蒋诗涵', 'S1');)", &error)) << error;
        config.sqliteDatabase = database;
        config.checkQueryPass = checkPass;
    }

    // APP_Open_Sql as the client sends it: kind 9, mode 2.
    JsonValue openSql(const std::string& sqltype, const std::string& titles, const std::string& sql,
                      const std::string& functionpass, const std::string& encoding)
    {
        const devserver::Keys keys = testKeys();
        JsonValue request = JsonValue::object();
        request.add("userid"sv, JsonValue::string("Quorvane_Interface"sv));
        request.add("orgid"sv, JsonValue::string("XXXX"sv));
        request.add("functionpass"sv, JsonValue::string(std::string_view(functionpass)));
        request.add("sqltype"sv, JsonValue::string(std::string_view(sqltype)));
        request.add("encoding"sv, JsonValue::string(std::string_view(encoding)));
        if (sqltype == "0")
            request.add("titles"sv, JsonValue::string(std::string_view(titles)));
        request.add("sqlstr"sv, JsonValue::string(std::string_view(sqltype == "1" ? base64(sql) : sql)));
        const std::string t = nowText();
        return replyItem(post(server().port(Role::Org),
                              std::string(kResultPath) + "APP_Open_Sql/127.0.0.1/" + t,
                              signedBody(2, request.toJson(), t, keys)));
    }

    JsonValue query(const std::string& titles, const std::string& sql)
    {
        const devserver::Keys keys = testKeys();
        return openSql("0", titles, sql, md5Upper(keys.queryPassWord), keys.queryAccessCode);
    }

    std::string rowsOf(const JsonValue& item)
    {
        const JsonValue* data = item.find("Data");
        return data ? aesDecrypt(testKeys().aesKey, data->text()) : std::string();
    }

    QTemporaryDir dir;
    std::string database;
    bool checkPass = false;
};

TEST_F(DevServerSqlTest, QueryAndCommandRunOnSqlite)
{
    JsonValue item = query("orgid;orgname;port;parent",
                           "select top 5 OrgID, OrgName, APP_Server_Port, ParentOrgID from Info_Org order by OrgID");
    EXPECT_EQ(text(item, "Ret"), "0");
    EXPECT_EQ(text(item, "RetArray"), "8");
    EXPECT_EQ(rowsOf(item), R"([{"orgid":"D1","orgname":"示范市体育局","port":"6819","parent":null},)"
                            R"({"orgid":"D2","orgname":"it's","port":"6820","parent":"D1"}])");
    EXPECT_EQ(server().lastRequest()->sqlText,
              "select top 5 OrgID, OrgName, APP_Server_Port, ParentOrgID from Info_Org order by OrgID");

    const devserver::Keys keys = testKeys();
    item = openSql("1", "", "update Info_Org set OrgName = 'x' where isnull(ParentOrgID, '') <> ''",
                   md5Upper(keys.queryPassWord), "1");
    EXPECT_EQ(text(item, "Ret"), "1");
    EXPECT_EQ(text(item, "Data"), "");
    EXPECT_EQ(server().lastRequest()->sqlText,
              "update Info_Org set OrgName = 'x' where isnull(ParentOrgID, '') <> ''");
    EXPECT_EQ(rowsOf(query("n", "select OrgName from Info_Org where OrgID = 'D2'")), R"([{"n":"x"}])");
    EXPECT_EQ(rowsOf(query("n", "select count(*) from School..Info_School")), R"([{"n":"0"}])");

    item = query("a", "select nosuch from Info_Org");
    EXPECT_EQ(text(item, "Ret"), "-1");
    EXPECT_EQ(text(item, "Msg").rfind("SQL执行失败：", 0), 0u) << text(item, "Msg");

    // "+" joins texts and adds numbers, by the values' types; a null gives null.
    EXPECT_EQ(rowsOf(query("j;s;m;z", "select OrgID+'-'+OrgName, APP_Server_Port+1, '5'+APP_Server_Port, "
                                      "OrgID+ParentOrgID from Info_Org where OrgID = 'D1'")),
              R"([{"j":"D1-示范市体育局","s":"6820","m":"6824","z":null}])");

    // A scripted pattern answers before the database does.
    server().answerSql(Role::Org, R"(from\s+Info_Org\b)", Reply::rows(*JsonValue::parse(R"([{"a":"s"}])"sv), 8));
    EXPECT_EQ(rowsOf(query("a", "select OrgID from Info_Org")), R"([{"a":"s"}])");
}

// The rows go out as the JSON text of their values: every value a string or
// null, escaped where JSON needs it; the rows of all the statements of one
// text in one array.
TEST_F(DevServerSqlTest, RowsGoOutAsTheirJsonText)
{
    struct Case {
        const char* titles;
        const char* sql;
        const char* rows;
    } cases[] = {
        {"a;b;c", "select 'q\"' || char(92) || char(10) || char(9) || char(13) || char(8) || char(12) || char(1) "
                  "|| char(31) || '/' || char(127) || '示范', null, ''",
         R"([{"a":"q\"\\\n\t\r\b\f\u0001\u001f/示范","b":null,"c":""}])"},
        {"i;r;x", "select 7, 1.5, x'41'", R"([{"i":"7","r":"1.5","x":"A"}])"},
        // A title that JSON must escape keys its column escaped.
        {"a\"b", "select 1", R"([{"a\"b":"1"}])"},
        {"n", "select OrgID from Info_Org where 0", "[]"},
        {"n", "select OrgID from Info_Org where 0; select OrgID from Info_Org order by OrgID; select 'z'",
         R"([{"n":"D1"},{"n":"D2"},{"n":"z"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const JsonValue item = query(c.titles, c.sql);
        EXPECT_EQ(text(item, "RetArray"), "8");
        const std::string rows = rowsOf(item);
        EXPECT_EQ(rows, c.rows);
        EXPECT_TRUE(JsonValue::parse(rows)) << rows;
    }
}

TEST_F(DevServerSqlTest, ClientSqlStaysInItsDatabase)
{
    const devserver::Keys keys = testKeys();
    const std::string pass = md5Upper(keys.queryPassWord);
    const std::string copy = dir.filePath(QStringLiteral("copy.db")).toStdString();
    const std::string other = dir.filePath(QStringLiteral("other.db")).toStdString();
    ASSERT_TRUE(devserver::Server::seedDatabase(other, "create table Secret (a text);"));
    const std::string absent = dir.filePath(QStringLiteral("absent.db")).toStdString();
    struct Case {
        const char* sqltype;
        std::string sql;
    } cases[] = {
        {"0", "vacuum into '" + copy + "'"},
        {"1", "vacuum into '" + copy + "'"},
        {"1", "vacuum"},
        {"1", "attach '" + other + "' as o; insert into o.Secret values ('x')"},
        {"0", "attach '" + other + "' as o"},
        {"0", "attach '" + absent + "' as o"},
        {"1", "detach main"},
        {"1", "pragma user_version = 7"},
        {"0", "pragma journal_mode = wal"},
        {"1", "pragma writable_schema = on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const JsonValue item = openSql(c.sqltype, "a", c.sql, pass, c.sqltype == "1"sv ? "1" : keys.queryAccessCode);
        EXPECT_EQ(text(item, "Ret"), "-1");
        EXPECT_EQ(text(item, "Msg").rfind("SQL执行失败：", 0), 0u) << text(item, "Msg");
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(copy)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(absent)));
    EXPECT_EQ(rowsOf(query("v", "pragma user_version")), R"([{"v":"0"}])");
    EXPECT_EQ(rowsOf(query("v", "pragma journal_mode")), R"([{"v":"delete"}])");

    // What the pages send still runs, and a table's columns can be read.
    EXPECT_EQ(text(openSql("1", "", "update Info_Org set OrgName = 'y' where OrgID = 'D2'", pass, "1"), "Ret"), "1");
    EXPECT_EQ(rowsOf(query("n", "select top 1 OrgName from Info_Org where OrgID = 'D2'")), R"([{"n":"y"}])");
    EXPECT_EQ(rowsOf(query("n", "select name from pragma_table_info('School_Info_School')")),
              R"([{"n":"SchoolID"}])");
    EXPECT_EQ(rowsOf(query("n", "select count(*) from Info_Org")), R"([{"n":"2"}])");
}

// The server keeps its database connections between answers, each answer on
// a thread of its own; each answer still sees the database as a fresh
// connection would. Every check is asked from two threads at once, so that
// two answers run on two server threads side by side.
TEST_F(DevServerSqlTest, EachAnswerSeesTheDatabaseAsAFreshConnectionWould)
{
    const devserver::Keys keys = testKeys();
    const std::string pass = md5Upper(keys.queryPassWord);
    const auto fromTwoThreads = [&](const std::string& sql) {
        auto first = std::async(std::launch::async, [&] { return rowsOf(query("n", sql)); });
        auto second = std::async(std::launch::async, [&] { return rowsOf(query("n", sql)); });
        return std::vector<std::string>{first.get(), second.get()};
    };
    using Rows = std::vector<std::string>;
    EXPECT_EQ(fromTwoThreads("select count(*) from Info_Org"), Rows(2, R"([{"n":"2"}])"));

    // A transaction the client's SQL leaves open is undone, and holds no lock.
    EXPECT_EQ(text(openSql("1", "", "begin; insert into Info_Org values ('D3', 'x', 1, null)", pass, "1"), "Ret"), "1");
    EXPECT_EQ(fromTwoThreads("select count(*) from Info_Org"), Rows(2, R"([{"n":"2"}])"));
    EXPECT_EQ(text(openSql("1", "", "update Info_Org set OrgName = 'z' where OrgID = 'D2'", pass, "1"), "Ret"), "1");
    // Temporary tables go with the answer that made them.
    EXPECT_EQ(text(openSql("1", "", "create temp table Scratch (a text)", pass, "1"), "Ret"), "0");
    EXPECT_EQ(fromTwoThreads("select count(*) from sqlite_temp_master"), Rows(2, R"([{"n":"0"}])"));

    // A database file replaced under the same name is read anew.
    const std::string fresh = dir.filePath(QStringLiteral("fresh.db")).toStdString();
    ASSERT_TRUE(devserver::Server::seedDatabase(
        fresh, "create table Info_Org (OrgID text, OrgName text, APP_Server_Port integer, ParentOrgID text);"
               "insert into Info_Org values ('N1', '新库', 6819, null);"));
    ASSERT_EQ(std::rename(fresh.c_str(), database.c_str()), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(fromTwoThreads("select OrgName from Info_Org"), Rows(2, R"([{"n":"新库"}])"));
}

TEST_F(DevServerSqlTest, TitlesTakeTheColumnTheyName)
{
    struct Case {
        const char* titles;
        const char* sql;
        const char* rows;
    };
    const Case cases[] = {
        // A subset in another order; "extra" names none and its place is taken.
        {"orgname;parentorgid;extra", "select OrgID, OrgName, ParentOrgID from Info_Org where OrgID = 'D2'",
         R"([{"OrgID":"D2","orgname":"it's","parentorgid":"D1"}])"},
        {"orgname;orgid", "select OrgID, OrgName from Info_Org where OrgID = 'D2'",
         R"([{"orgid":"D2","orgname":"it's"}])"},
        // Titles naming no column keep their position.
        {"id;orgname;port", "select OrgID, OrgName, APP_Server_Port from Info_Org where OrgID = 'D2'",
         R"([{"id":"D2","orgname":"it's","port":"6820"}])"},
        // Columns no title names keep their name as the statement spells it.
        {"a", "select OrgID, OrgName from Info_Org where OrgID = 'D2'", R"([{"a":"D2","OrgName":"it's"}])"},
        {"n;m;orgid", "select OrgName from Info_Org where OrgID = 'D2'", R"([{"n":"it's"}])"},
        {"pname;orgid", "select a.*, b.OrgName as pname from Info_Org a join Info_Org b on b.OrgID = a.ParentOrgID",
         R"([{"orgid":"D2","OrgName":"it's","APP_Server_Port":"6820","ParentOrgID":"D1","pname":"示范市体育局"}])"},
        // Names match without case; the key is the title as sent.
        {"OrgName;ORGID", "select orgid, ORGNAME from Info_Org where OrgID = 'D2'",
         R"([{"ORGID":"D2","OrgName":"it's"}])"},
        // A list statement's named columns, read by a template's subset in its own order and case.
        {"n_status;fxb;orgid",
         "select OrgID, OrgName, APP_Server_Port, ParentOrgID, 'X' as FXB, OrgID+'(有效)' as N_Status, '' as SpaceField "
         "from Info_Org where OrgID = 'D2'",
         R"x([{"orgid":"D2","OrgName":"it's","APP_Server_Port":"6820","ParentOrgID":"D1","fxb":"X","n_status":"D2(有效)",)x"
         R"("SpaceField":""}])"},
        // Two columns of one name: a title takes the first still free.
        {"orgid;parent", "select a.OrgID, b.OrgID from Info_Org a join Info_Org b on b.OrgID = a.ParentOrgID",
         R"([{"orgid":"D2","parent":"D1"}])"},
        {"parent;orgid;orgid",
         "select a.OrgID, b.OrgID, a.OrgName from Info_Org a join Info_Org b on b.OrgID = a.ParentOrgID",
         R"([{"orgid":"D2","orgid":"D1","OrgName":"it's"}])"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowsOf(query(c.titles, c.sql)), c.rows) << c.titles << " / " << c.sql;
}

TEST_F(DevServerSqlTest, RewrittenFormsRunOnSqlite)
{
    struct Case {
        const char* sql;
        const char* rows;
    };
    const Case cases[] = {
        {"select left(OrgName,2)+right(OrgID,1), left(OrgID,5) from Info_Org where OrgID = 'D2'",
         R"([{"v":"it2","w":"D2"}])"},
        {"select convert(varchar(3), APP_Server_Port)+'/'+OrgID, convert(varchar, APP_Server_Port)"
         "+convert(varchar(4), APP_Server_Port) from Info_Org where OrgID = 'D2'",
         R"([{"v":"682/D2","w":"68206820"}])"},
        {"select substring(OrgName,1,2)+rtrim(' a ')+ltrim(' b'), isnull(ParentOrgID,'')+OrgID from Info_Org "
         "order by OrgID",
         R"([{"v":"示范 ab","w":"D1"},{"v":"it ab","w":"D1D2"}])"},
        // Numbers still add, a text column joins a text column.
        {"select isnull(APP_Server_Port,0)+1, OrgID+ParentOrgID from Info_Org where OrgID = 'D2'",
         R"([{"v":"6821","w":"D2D1"}])"},
        {"select case when APP_Server_Port > 6819 then 'new' else 'old' end+OrgID, upper('ab') from Info_Org "
         "order by OrgID",
         R"([{"v":"oldD1","w":"AB"},{"v":"newD2","w":"AB"}])"},
        {"select count(distinct OrgID), count(distinct ParentOrgID) from Info_Org", R"([{"v":"2","w":"1"}])"},
        {"select a.OrgID, c.OrgID from Info_Org a left outer join (Info_Org b left outer join Info_Org c "
         "on c.OrgID = b.ParentOrgID) on b.OrgID = a.OrgID order by a.OrgID",
         R"([{"v":"D1","w":null},{"v":"D2","w":"D1"}])"},
        // The place of a text in another, 0 when absent; a period's end taken after its "-".
        {"select charindex('.',OrgName), charindex('-','2019.01-2029.01') from Info_Org where OrgID = 'D2'",
         R"([{"v":"0","w":"8"}])"},
        {"select left(substring('2019.01-2029.01',charindex('-','2019.01-2029.01')+1,100),7), "
         "substring('20190101-20290101',charindex('-','20190101-20290101')+1,4)+'.'"
         "+substring('20190101-20290101',charindex('-','20190101-20290101')+5,2) from Info_Org where OrgID = 'D2'",
         R"([{"v":"2029.01","w":"2029.01"}])"},
        // A word beside a number joins as text; a number's text still adds.
        {"select '第'+APP_Server_Port+'组', '('+OrgID+')' from Info_Org where OrgID = 'D2'",
         R"x([{"v":"第6820组","w":"(D2)"}])x"},
        // A whole number from a text, and a year's arithmetic turned into text.
        {"select convert(int, '18.7'), convert(varchar(20),Year('2024-05-01')-22) from Info_Org where OrgID = 'D2'",
         R"([{"v":"18","w":"2002"}])"},
        // Style 120 of a column cut to its first characters.
        {"select convert(varchar(16), OrgName, 120), convert(varchar(2),a.OrgID,120) from Info_Org a "
         "where OrgID = 'D1'",
         R"([{"v":"示范市体育局","w":"D1"}])"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowsOf(query("v;w", c.sql)), c.rows) << c.sql;

    // The competition-result list of a school: the group and event joined as texts (digits too, a null
    // part gives null), the team and the athlete in parenthesised joins, the tree's year of the date.
    EXPECT_EQ(rowsOf(query("e;n;t;i",
                           "select GameGroup+EventName as EventName1,c.fxm as Name,b.TeamName as SportName,"
                           "id as ResultID from ( school..Result_Game a  left outer join tbAthlete_info c on "
                           "a.SchoolID=c.SchoolID and a.AthleteID=c.fGlid ) left outer join school..Info_Team b on "
                           "a.schoolid=b.schoolID and a.TeamID=b.TeamID where a.SchoolID='S1' "
                           "union select GameGroup+EventName,'' ,'' ,id+10 from School..Result_Game a where "
                           "left(a.gameDate,4)='2024' and a.AthleteID<>'A1' order by ResultID DESC")),
              R"([{"e":"4100","n":"","t":"","i":"13"},{"e":"4100","n":null,"t":"田径队","i":"3"},)"
              R"({"e":null,"n":"蒋诗涵","t":null,"i":"2"},{"e":"女子甲组100","n":"蒋诗涵","t":"田径队","i":"1"}])");

    const std::string now = rowsOf(query("v;w", "select convert(varchar(19), getdate(), 120), "
                                                "convert(varchar(10), getdate(), 120)"));
    EXPECT_TRUE(std::regex_match(
        now, std::regex(R"(\[\{"v":"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d","w":"\d{4}-\d\d-\d\d"\}\])")))
        << now;
}

TEST_F(DevServerSqlTest, OnlyTheLogPreparationIsCalled)
{
    const std::string pass = md5Upper(testKeys().queryPassWord);
    struct Case {
        std::string sql;
        const char* ret;
    } cases[] = {
        {"exec dbo.ProcessLog_Format 'D1'", "0"},
        {"EXEC  dbo.processlog_format 'it''s; drop table Info_Org' ", "0"},
        {"exec dbo.ProcessLog_Format ''", "0"},
        {"exec dbo.ProcessLog_Format 'D1'; delete from Info_Org", "-1"},
        {"exec dbo.ProcessLog_Format D1", "-1"},
        {"exec dbo.Other_Proc 'D1'", "-1"},
        {"execute dbo.ProcessLog_Format 'D1'", "-1"},
        {"delete from Info_Org; exec dbo.ProcessLog_Format 'D1'", "-1"},
        {"update Info_Org set OrgName = 'exec x' where OrgID = 'none'", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const JsonValue item = openSql("1", "", c.sql, pass, "1");
        EXPECT_EQ(text(item, "Ret"), c.ret);
        if (std::string(c.ret) == "-1") {
            EXPECT_EQ(text(item, "Msg").rfind("SQL执行失败：", 0), 0u) << text(item, "Msg");
        }
        EXPECT_EQ(server().lastRequest()->sqlText, c.sql);
    }
    // Nothing changed.
    EXPECT_EQ(rowsOf(query("n", "select count(*) from Info_Org")), R"([{"n":"2"}])");
    EXPECT_EQ(rowsOf(query("n", "select OrgName from Info_Org where OrgID = 'D2'")), R"([{"n":"it's"}])");
}

class DevServerSqlPassTest : public DevServerSqlTest {
protected:
    DevServerSqlPassTest() { checkPass = true; }
};

TEST_F(DevServerSqlPassTest, ProgramModeChecksTheQueryPassWord)
{
    const devserver::Keys keys = testKeys();
    const std::string pass = md5Upper(keys.queryPassWord);
    const std::string sql = "select OrgID from Info_Org where OrgID = 'D1'";
    EXPECT_EQ(rowsOf(openSql("0", "orgid", sql, pass, keys.queryAccessCode)), R"([{"orgid":"D1"}])");
    EXPECT_EQ(text(openSql("0", "orgid", sql, pass, "1"), "Msg"), "查询口令错误！");
    EXPECT_EQ(text(openSql("0", "orgid", sql, md5Upper("other"), keys.queryAccessCode), "Msg"), "查询口令错误！");
    EXPECT_EQ(text(openSql("1", "", "delete from Info_Org", pass, keys.queryAccessCode), "Msg"), "查询口令错误！");
    EXPECT_EQ(text(openSql("1", "", "delete from Info_Org", pass, "1"), "Ret"), "2");
}

class DevServerAthleteListTest : public DevServerTest {
protected:
    void configure(devserver::Config& config) override
    {
        ASSERT_TRUE(dir.isValid());
        const std::string database = dir.filePath(QStringLiteral("athletes.db")).toStdString();
        std::string error;
        ASSERT_TRUE(devserver::Server::seedDatabase(database, R"(
            create table tbAthlete_Info (OrgID text, fGlid text, fXM text, fXB text, fDBDW text, fDBDW2 text,
              fCSXM text, IDCardNo text, BirthYear text, Coach text, AthleteType integer, Status integer,
              StatusText text, fType integer, Schoolid text, ClassID text, fCSLY text);
            insert into tbAthlete_Info (OrgID, fGlid, fXM, fDBDW2, Schoolid) values
              ('O1', 'A1', '甲', '一部', 'S1'), ('O1', 'A2', '乙', '', ''), ('O1', 'A3', '丙', 'U''2', null),
              ('O1', 'A4', '丁', null, 'S''1');
            create table School_Info_Class (schoolid text, ClassID text, ClassName text);)", &error)) << error;
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        DevServerTest::SetUp();
        devserver::registerDemoMethods(server());
    }

    QTemporaryDir dir;
};

TEST_F(DevServerAthleteListTest, QueryAddonLiteralsMatchAsOnTheServer)
{
    struct Case {
        std::string queryaddon;
        std::string athletes;  // fGlid of the rows, in order
    } cases[] = {
        {"", "A1,A2,A3,A4"},
        {" a.Schoolid='S1' ", "A1"},
        {" a.Schoolid='' ", "A2"},
        {" a.Schoolid='S''1' ", "A4"},
        {" a.fDBDW2='' ", "A2"},
        {" a.fDBDW2='U''2' ", "A3"},
        {" a.SchoolStatus<8 and a.Schoolid='' ", "A2"},
        {" 1=2 ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queryaddon);
        JsonValue request = JsonValue::object();
        request.add("functitle"sv, JsonValue::string("athletelist"sv));
        request.add("orgid"sv, JsonValue::string("O1"sv));
        request.add("userid"sv, JsonValue::string("U1"sv));
        request.add("queryaddon"sv, JsonValue::string(std::string_view(c.queryaddon)));
        const JsonValue item = replyItem(post(server().port(Role::Org),
                                              std::string(kResultPath) + "Interface_Athlete_Info_Function",
                                              request.toJson(), "application/json"));
        ASSERT_EQ(text(item, "Ret"), "0") << text(item, "Msg");
        const auto rows = JsonValue::parse(aesDecrypt(testKeys().aesKey, item.find("Data")->text()));
        ASSERT_TRUE(rows && rows->isArray());
        std::string ids;
        for (std::size_t i = 0; i < rows->size(); ++i)
            ids += std::string(i ? "," : "") + rows->at(i).find("athleteid")->valueText();
        EXPECT_EQ(ids, c.athletes);
    }
}

// A fragment's literal is found under its own name only: the name's "." and
// other regex characters are matched as written.
TEST(DemoRepliesTest, LiteralsAreFoundUnderTheirNameAsWritten)
{
    const struct {
        const char* condition;
        const char* name;
        const char* literal;
    } cases[] = {
        {" a.Schoolid='S1' ", "a.Schoolid=", "S1"},
        {" aXSchoolid='S1' ", "a.Schoolid=", ""},
        {" a.Schoolid='' ", "a.Schoolid=", ""},
        {" a.fDBDW='O''Neil' ", "a.fDBDW=", "O'Neil"},
        {" (x)+='v' ", "(x)+=", "v"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(devserver::literalAfter(c.condition, c.name), c.literal) << c.condition;
}

class DevServerEntryReportTest : public DevServerTest {
protected:
    void configure(devserver::Config& config) override
    {
        ASSERT_TRUE(dir.isValid());
        database = dir.filePath(QStringLiteral("entry.db")).toStdString();
        std::string error;
        ASSERT_TRUE(devserver::Server::seedDatabase(database, R"(
            create table Info_Game_Sports (OrgID text, GameID integer, SportID text, SportName text);
            insert into Info_Game_Sports values ('O1', 1, 'TJ', '田径'), ('O1', 1, 'YY', '游泳');
            create table Info_Game_Delegations (OrgID text, GameID integer, DelegationID text, DelegationName text,
              ShowOrder integer);
            insert into Info_Game_Delegations values ('O1', 1, 'D1', '一中', 2), ('O1', 1, 'D2', '二中', 1);
            create table Entry_Game_AthleteInfo (OrgID text, GameID integer, SportID text, AthleteID text,
              Name text, DelegationID text, BibID text);
            insert into Entry_Game_AthleteInfo values
              ('O1', 1, 'TJ', 'A1', '乙', 'D1', '0'), ('O1', 1, 'TJ', 'A2', '甲', 'D1', '0'),
              ('O1', 1, 'TJ', 'A3', '丙', 'D2', '0'), ('O1', 1, 'TJ', 'A4', '丁', 'D2', '107'),
              ('O1', 1, 'TJ', 'A5', '戊', 'D2', ''), ('O1', 1, 'YY', 'A6', '己', 'D1', '0');
            create table Entry_Game_AthleteInfo_Test as select * from Entry_Game_AthleteInfo;
            update Entry_Game_AthleteInfo_Test set BibID = '0';)", &error)) << error;
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        DevServerTest::SetUp();
        devserver::registerDemoMethods(server());
    }

    JsonValue call(const char* functitle, const char* sportId, const char* dataSet)
    {
        JsonValue request = JsonValue::object();
        request.add("orgid"sv, JsonValue::string("O1"sv));
        request.add("userid"sv, JsonValue::string("U1"sv));
        request.add("gameid"sv, JsonValue::string("1"sv));
        request.add("sportid"sv, JsonValue::string(std::string_view(sportId)));
        request.add("testmode"sv, JsonValue::string(std::string_view(dataSet)));
        request.add("functitle"sv, JsonValue::string(std::string_view(functitle)));
        return replyItem(post(server().port(Role::Org), std::string(kResultPath) + "Interface_Entry_Function",
                              request.toJson(), "application/json"));
    }

    // "AthleteID=BibID" of a table's rows, by athlete id.
    std::string bibs(const char* table)
    {
        std::string out;
        for (const auto& row : devserver::demoQuery(database, std::string("select AthleteID, BibID from ") + table +
                                                                   " order by AthleteID", {}))
            out += (out.empty() ? "" : ",") + row.at("AthleteID") + "=" + row.at("BibID");
        return out;
    }

    QTemporaryDir dir;
    std::string database;
};

TEST_F(DevServerEntryReportTest, MissingBibNumbersFollowTheHighestByDelegationOrderAndName)
{
    EXPECT_EQ(text(call("setbibid", "TJ", "0"), "Ret"), "0");
    // 二中 (order 1) before 一中, then the names (乙 before 甲 in code order); a
    // blank number is not "0"; the other sport keeps its own.
    EXPECT_EQ(bibs("Entry_Game_AthleteInfo"), "A1=109,A2=110,A3=108,A4=107,A5=,A6=0");
    EXPECT_EQ(bibs("Entry_Game_AthleteInfo_Test"), "A1=0,A2=0,A3=0,A4=0,A5=0,A6=0");
    EXPECT_EQ(text(call("setbibid", "TJ", "0"), "Ret"), "0");
    EXPECT_EQ(bibs("Entry_Game_AthleteInfo"), "A1=109,A2=110,A3=108,A4=107,A5=,A6=0");

    // The test data set numbers its own table, from 1 when none has a number.
    EXPECT_EQ(text(call("setbibid", "TJ", "1"), "Ret"), "0");
    EXPECT_EQ(bibs("Entry_Game_AthleteInfo_Test"), "A1=4,A2=5,A3=2,A4=1,A5=3,A6=0");

    EXPECT_EQ(text(call("setbibid", "XX", "0"), "Msg"), "没有找到该项目！");
    EXPECT_EQ(text(call("setbibid", "TJ", "9"), "Msg"), "报名数据不存在！");
}

TEST_F(DevServerEntryReportTest, EntryCheckRefusesTheSwimmingEntriesOnly)
{
    const JsonValue pass = call("entrycheck", "TJ", "0");
    EXPECT_EQ(text(pass, "Ret"), "0");
    const JsonValue refused = call("entrycheck", "YY", "0");
    EXPECT_EQ(text(refused, "Ret"), "-1");
    EXPECT_EQ(text(refused, "Msg"), "报名规则检查未通过：游泳每个代表队每个小项限报2人，请核对报名数据！");
    EXPECT_EQ(text(call("entrycheck", "XX", "0"), "Msg"), "没有找到该项目！");
}

// The medical card's sections: a section saved in the run first, else the
// seeded record's column; only the athlete and date literals are read out of
// the condition, which never runs as SQL.
class DevServerMedicalTest : public DevServerTest {
protected:
    void configure(devserver::Config& config) override
    {
        ASSERT_TRUE(dir.isValid());
        const std::string database = dir.filePath(QStringLiteral("medical.db")).toStdString();
        std::string error;
        ASSERT_TRUE(devserver::Server::seedDatabase(database, R"(
            create table tbAthlete_Medical (OrgID text, SchoolID text, AthleteID text, TrainingDate text,
              Described text default '', Checked text default '', Special text default '', Physiological text,
              Diagnose text default '', Adviced text default '');
            insert into tbAthlete_Medical (OrgID, AthleteID, TrainingDate, Described, Checked, Physiological) values
              ('O1', 'M''1', '2024-03-12', 'c2VlZA==', 'Y2hlY2s=', null);)", &error)) << error;
        config.sqliteDatabase = database;
    }
    void SetUp() override
    {
        DevServerTest::SetUp();
        devserver::registerDemoMethods(server());
    }
    JsonValue call(const std::string& method, std::initializer_list<std::pair<const char*, std::string>> pairs)
    {
        JsonValue request = JsonValue::object();
        for (const auto& [key, value] : pairs)
            request.add(std::string_view(key), JsonValue::string(std::string_view(value)));
        return replyItem(post(server().port(Role::Org), std::string(kResultPath) + method, request.toJson(),
                              "application/json"));
    }
    std::string section(const std::string& field, const std::string& addon)
    {
        const JsonValue item = call("Interface_Image_Func", {{"orgid", "O1"}, {"tablename", "tbAthlete_Medical"},
                                                             {"imagefield", field}, {"addon", addon},
                                                             {"otherfield", ""}, {"functitle", "getimage"}});
        if (text(item, "Ret") != "0")
            return "Ret " + text(item, "Ret");
        const auto rows = JsonValue::parse(aesDecrypt(testKeys().aesKey, item.find("Data")->text()));
        return rows && rows->isArray() && rows->size() ? rows->at(0).find("photo")->valueText() : "no row";
    }
    QTemporaryDir dir;
};

TEST_F(DevServerMedicalTest, SectionsComeFromTheRunOrTheSeededRecord)
{
    const std::string addon = " OrgID='O1'  and AthleteID='M''1'  and TrainingDate='2024-03-12' ";
    EXPECT_EQ(section("Described", addon), "c2VlZA==");
    EXPECT_EQ(section("Checked", addon), "Y2hlY2s=");
    EXPECT_EQ(section("Physiological", addon), "");  // null
    EXPECT_EQ(section("Adviced", addon), "");
    EXPECT_EQ(section("Described", " OrgID='O1'  and AthleteID='M''1'  and TrainingDate='2024-03-13' "), "");
    // A condition that would select every row as SQL selects none here.
    EXPECT_EQ(section("Described", " OrgID='O1'  and AthleteID='x' or 1=1 --'  and TrainingDate='2024-03-12' "), "");
    EXPECT_EQ(section("Details", addon), "Ret -1");
    EXPECT_EQ(section("Described;drop table tbAthlete_Medical", addon), "Ret -1");

    // Saved in the run, it comes first.
    const devserver::Keys keys = testKeys();
    const std::string t = nowText();
    const std::string payload =
        base64(R"({"functitle":"savemedical","athleteid":"M'1","testdate":"2024-03-12","page":"1"})");
    const JsonValue saved = replyItem(post(server().port(Role::Org),
                                           std::string(kResultPath) + "Interface_School_Athlete_Function/1.2.3.4|WIN32/" + t,
                                           envelope(payload, hmacHex(keys.signKey, t + payload), "c2F2ZWQ=")));
    ASSERT_EQ(text(saved, "Ret"), "0") << text(saved, "Msg");
    EXPECT_EQ(section("Described", addon), "c2F2ZWQ=");
    EXPECT_EQ(section("Checked", addon), "Y2hlY2s=");
}

// The athlete record tells the fingers the run holds, as the server does;
// deleting a finger takes its template and its picture.
class DevServerFingerTest : public DevServerTest {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(dir, database, error, {"demo.sql", "demo_athlete.sql"})) << error;
        config.sqliteDatabase = database;
    }
    void SetUp() override
    {
        DevServerTest::SetUp();
        devserver::registerDemoMethods(server());
    }
    // Interface_Athlete_Info_Function for the demo athlete A00001; rows of the reply, or its Ret as "Ret n".
    JsonValue call(std::initializer_list<std::pair<const char*, std::string>> pairs,
                   const std::optional<std::string>& bodyExtra = std::nullopt)
    {
        JsonValue request = JsonValue::object();
        request.add("orgid"sv, JsonValue::string("DEMO01"sv));
        request.add("athleteid"sv, JsonValue::string("A00001"sv));
        for (const auto& [key, value] : pairs)
            request.add(std::string_view(key), JsonValue::string(std::string_view(value)));
        const std::string t = nowText();
        const std::string payload = base64(request.toJson());
        const JsonValue item = replyItem(post(server().port(Role::Org),
                                              std::string(kResultPath) + "Interface_Athlete_Info_Function/1.2.3.4|WIN32/" + t,
                                              envelope(payload, hmacHex(testKeys().signKey, t + payload), bodyExtra)));
        if (text(item, "Ret") != "0")
            return JsonValue::string("Ret " + text(item, "Ret") + " " + text(item, "Msg"));
        const JsonValue* data = item.find("Data");
        if (!data || data->text().empty())
            return JsonValue::array();
        const auto rows = JsonValue::parse(aesDecrypt(testKeys().aesKey, data->text()));
        return rows ? *rows : JsonValue::string("undecodable");
    }
    void upload(const std::string& finger, const std::string& kind, const std::string& base64Data)
    {
        const JsonValue reply = call({{"phototype", kind}, {"finger", finger}, {"functitle", "photoupload"},
                                      {"fingertype", "1"}, {"enginetype", "10"}},
                                     base64Data);
        ASSERT_TRUE(reply.isArray()) << reply.valueText();
    }
    // fingerstatus|fingercounts|the fingerlist names joined by "/".
    std::string recordFingers()
    {
        const JsonValue rows = call({{"functitle", "athleteinfo"}});
        if (!rows.isArray() || rows.size() != 1)
            return "no record: " + rows.valueText();
        const JsonValue& record = rows.at(0);
        std::string names;
        if (const JsonValue* list = record.find("fingerlist"))
            for (std::size_t i = 0; i < list->size(); ++i)
                names += (i ? "/" : "") + text(list->at(i), "fingername");
        return text(record, "fingerstatus") + "|" + text(record, "fingercounts") + "|" + names;
    }
    std::size_t templates() { return call({{"functitle", "fingermark"}}).size(); }
    std::string picture(const std::string& finger)
    {
        const JsonValue rows = call({{"functitle", "fingerpic"}, {"finger", finger}});
        return rows.isArray() && rows.size() ? text(rows.at(0), "photo") : "no row";
    }
    void remove(const std::string& finger)
    {
        const JsonValue reply = call({{"phototype", "98"}, {"finger", finger}, {"functitle", "photodelete"}});
        ASSERT_TRUE(reply.isArray()) << reply.valueText();
    }

    QTemporaryDir dir;
    std::string database;
};

TEST_F(DevServerFingerTest, TheRecordCountsTheStoredFingersAndADeleteTakesTheTemplate)
{
    EXPECT_EQ(recordFingers(), "|0|");
    upload("左手大拇指", "98", "VFBMMQ==");
    EXPECT_EQ(recordFingers(), "已采集1枚指纹，1枚无图片|1|左手大拇指") << "a template without its picture yet";
    upload("左手大拇指", "99", "SlBFRzE=");
    upload("左手食指", "98", "VFBMMg==");
    upload("左手食指", "99", "SlBFRzI=");
    EXPECT_EQ(recordFingers(), "已采集2枚指纹|2|左手大拇指/左手食指");
    EXPECT_EQ(templates(), 2u);

    remove("左手大拇指");
    EXPECT_EQ(recordFingers(), "已采集1枚指纹|1|左手食指");
    EXPECT_EQ(templates(), 1u) << "the deleted finger would still verify";
    EXPECT_EQ(picture("左手大拇指"), "");
    EXPECT_EQ(picture("左手食指"), "SlBFRzI=");
    // Taken again after the delete, the finger counts once.
    upload("左手大拇指", "98", "VFBMMw==");
    upload("左手大拇指", "99", "SlBFRzM=");
    EXPECT_EQ(recordFingers(), "已采集2枚指纹|2|左手食指/左手大拇指");

    remove("左手食指");
    remove("左手大拇指");
    EXPECT_EQ(recordFingers(), "|0|");
    EXPECT_EQ(templates(), 0u);
}

// The demo's declarations and registration parameters of the year it runs
// in: a copy of the newest year's when the seed has none, and the seed's own
// when it has one.
TEST(DemoEnrollYear, TheYearOfTheDayHoldsTheNewestDeclarations)
{
    QTemporaryDir folder;
    const std::string db = QDir(folder.path()).filePath("year.db").toStdString();
    const std::string year = QDate::currentDate().toString("yyyy").toStdString();
    std::string error;
    ASSERT_TRUE(devserver::Server::seedDatabase(db,
                                                "create table tbAthlete_Declared_2023 (fGlid text, EnrollYear text);"
                                                "create table tbAthlete_Declared_2024 (fGlid text, EnrollYear text);"
                                                "insert into tbAthlete_Declared_2024 values ('A1', '2024'), "
                                                "('A2', '2024');"
                                                "create table Info_EnrollPara (EnrollYear text, EndBirthYear text, "
                                                "Enabled integer, SBStartDate text, SBEndDate text, OrgID text);"
                                                "insert into Info_EnrollPara values ('2023', '2015', 1, '2023-03-01', "
                                                "'', 'DEMO01'), ('2024', '2016', 1, '2024-03-01', '2024-06-30', "
                                                "'DEMO01'), ('2024', '2016', 1, '', '', 'D2');",
                                                &error))
        << error;
    ASSERT_TRUE(devserver::seedDemoEnrollYear(db, &error)) << error;
    EXPECT_EQ(devserver::demoQuery(db, "select count(*) as n from tbAthlete_Declared_" + year, {}).at(0).at("n"), "2");
    EXPECT_EQ(devserver::demoQuery(db, "select distinct EnrollYear from tbAthlete_Declared_" + year, {})
                  .at(0).at("EnrollYear"),
              year);
    // The registration year the reports take: the newest year's parameters,
    // their dates moved to the year of the day.
    const int shift = std::stoi(year) - 2024;
    const auto current = devserver::demoQuery(db, "select * from Info_EnrollPara where EnrollYear = ?1", {year});
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0].at("EndBirthYear"), std::to_string(2016 + shift));
    EXPECT_EQ(current[0].at("SBStartDate"), std::to_string(2024 + shift) + "-03-01");
    EXPECT_EQ(current[0].at("SBEndDate"), std::to_string(2024 + shift) + "-06-30");
    EXPECT_EQ(current[0].at("OrgID"), "DEMO01");  // the demo's organisation only
    // Once there it is left alone.
    ASSERT_TRUE(devserver::Server::seedDatabase(db, "delete from tbAthlete_Declared_" + year + ";", &error));
    ASSERT_TRUE(devserver::seedDemoEnrollYear(db, &error)) << error;
    EXPECT_EQ(devserver::demoQuery(db, "select count(*) as n from tbAthlete_Declared_" + year, {}).at(0).at("n"), "0");
    EXPECT_EQ(devserver::demoQuery(db, "select count(*) as n from Info_EnrollPara", {}).at(0).at("n"), "4");
    // A seed without declarations gets none.
    const std::string empty = QDir(folder.path()).filePath("empty.db").toStdString();
    ASSERT_TRUE(devserver::Server::seedDatabase(empty, "create table t (a text);", &error));
    ASSERT_TRUE(devserver::seedDemoEnrollYear(empty, &error));
    EXPECT_TRUE(devserver::demoQuery(empty, "select name from sqlite_master where name like 'tbAthlete_Declared_%'", {})
                    .empty());
}

// The year's declarations follow each athlete's registration state: seeded
// so, and kept so by every workflow step of the stand-in.
class DevServerDeclarationTest : public DevServerTest {
protected:
    void configure(devserver::Config& config) override
    {
        ASSERT_TRUE(dir.isValid());
        database = dir.filePath(QStringLiteral("declared.db")).toStdString();
        std::string error;
        ASSERT_TRUE(devserver::Server::seedDatabase(database, R"(
            create table tbAthlete_Info (OrgID text, fGlid text, fXM text, AthleteType integer, Status integer,
              fType integer);
            insert into tbAthlete_Info values
              ('O1', 'D0', '甲', 11, 0, 0), ('O1', 'D1', '乙', 11, 1, 0), ('O1', 'D2', '丙', 12, 2, 0),
              ('O1', 'D3', '丁', 11, 3, 0), ('O1', 'D3N', '戊', 13, 3, 0), ('O1', 'D4', '己', 11, 4, 1),
              ('O1', 'D4R', '庚', 11, 4, 0), ('O1', 'D4N', '辛', 11, 4, 1), ('O1', 'G4', '壬', 28, 4, 0);
            create table )" + table() + R"( (OrgID text, fGLID text, EnrollYear text, ftype integer,
              OP_Flag integer, fDeclared integer, fOK integer, spjg text default '');
            insert into )" + table() + R"( values
              ('O1', 'D0', '', 0, 11, 1, 0, '资料不全，退回补充'), ('O1', 'D1', '', 0, 1, 1, 0, ''),
              ('O1', 'D2', '', 0, 11, 1, 1, '审核通过'), ('O1', 'D3', '', 0, 1, 1, 0, '照片不清晰'),
              ('O1', 'D4', '', 1, 11, 1, 1, '合格'), ('O1', 'D4R', '', 0, 11, 1, 0, '照片不清晰');)",
                                                    &error))
            << error;
        config.sqliteDatabase = database;
    }
    void SetUp() override
    {
        DevServerTest::SetUp();
        devserver::registerDemoMethods(server());
    }
    static std::string table() { return "tbAthlete_Declared_" + devserver::demoEnrollYear(); }
    // The athlete's declaration as "ftype OP_Flag fDeclared fOK spjg"; "none" without a row.
    std::string declaration(const std::string& id) const
    {
        const auto rows = devserver::demoQuery(database, "select ftype, OP_Flag, fDeclared, fOK, spjg from " + table()
                                                             + " where OrgID = 'O1' and fGLID = ?1", {id});
        if (rows.empty())
            return "none";
        const auto& r = rows.front();
        return r.at("ftype") + " " + r.at("OP_Flag") + " " + r.at("fDeclared") + " " + r.at("fOK") + " " + r.at("spjg");
    }
    std::string step(const char* title, const std::string& id)
    {
        JsonValue request = JsonValue::object();
        request.add("orgid", "O1");
        request.add("athleteid", JsonValue::string(id));
        request.add("functitle", title);
        return text(replyItem(post(server().port(Role::Org), std::string(kResultPath) + "Interface_Athlete_Enroll_Function",
                                   request.toJson(), "application/json")),
                    "Ret");
    }
    QTemporaryDir dir;
    std::string database;
};

TEST_F(DevServerDeclarationTest, TheYearsDeclarationsFollowTheRegistrationStates)
{
    std::string error;
    ASSERT_TRUE(devserver::seedDemoEnrollYear(database, &error)) << error;
    const struct {
        const char* id;
        const char* declaration;
    } seeded[] = {
        {"D0", "0 0 0 0 "},                    // not declared: no declaration
        {"D1", "0 0 0 0 "},                    // frozen: none either
        {"D2", "0 1 1 0 "},                    // waiting for the review
        {"D3", "0 11 1 0 照片不清晰"},          // returned, with its reason
        {"D3N", "0 11 1 0 资料不全，退回补充"},  // returned without a row: one, with a reason
        {"D4", "1 11 1 1 合格"},                // passed, its verdict kept
        {"D4R", "0 11 1 1 审核通过"},           // passed after a return
        {"D4N", "1 11 1 1 审核通过"},           // passed without a row: a yearly confirmation's
        {"G4", "none"},                        // a game athlete registers nothing
    };
    for (const auto& c : seeded)
        EXPECT_EQ(declaration(c.id), c.declaration) << c.id;

    // The workflow moves the declaration with the state.
    const struct {
        const char* title;
        const char* id;
        const char* declaration;
    } steps[] = {
        {"declareok", "D0", "0 1 1 0 "},
        {"approveok", "D0", "0 11 1 1 审核通过"},
        {"approveundo", "D0", "0 1 1 0 "},
        {"approvefail", "D0", "0 11 1 0 资料不全，退回补充"},
        {"approveundo", "D0", "0 1 1 0 "},
        {"declareundo", "D0", "0 0 0 0 "},
    };
    for (const auto& c : steps) {
        ASSERT_EQ(step(c.title, c.id), "0") << c.title;
        EXPECT_EQ(declaration(c.id), c.declaration) << c.title;
    }
}

// Every identity number of the demo's people is one a card can carry: a date
// that exists, the person's birth date where the table keeps one, the sex
// digit (17th: odd for a man, even for a woman) of the person's sex where the
// table keeps it, and the GB 11643 check digit; no two people share one.
TEST(DemoPeople, IdentityNumbersAreRealAndEachPersonsOwn)
{
    QTemporaryDir folder;
    std::string db, error;
    ASSERT_TRUE(SeedDemoFolder(folder, db, error)) << error;
    static const std::regex number("[0-9]{17}[0-9X]");
    static const std::regex numberColumn("idcard|idcardno|staffidcardno|fsfz|fhm", std::regex::icase);
    static const std::regex birthColumn("birthday|fcsly", std::regex::icase);
    static const std::regex nameColumn("name|fxm", std::regex::icase);
    static const std::regex sexColumn("性别|sex|fxb|gender", std::regex::icase);
    static const std::map<std::string, bool> male{{"男", true}, {"M", true}, {"m", true},
                                                  {"女", false}, {"F", false}, {"f", false}};
    // The registers whose rows are people; the game copies of a list may mark a name.
    static const std::set<std::string> registers{"tbathlete_info",         "info_staff",
                                                 "entry_game_athleteinfo", "entry_game_staff",
                                                 "entry_game_staffinfo",   "entry_game_blacklist_idcard",
                                                 "entry_game_whitelist_idcard", "info_game_staff"};
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return s;
    };
    const auto quoted = [](const std::string& name) { return "\"" + name + "\""; };
    std::map<std::string, std::set<std::string>> owners;
    int checked = 0, sexed = 0;
    for (const auto& table : devserver::demoQuery(db, "select name from sqlite_master where type = 'table'", {})) {
        const std::string t = table.at("name");
        std::string birth, name, sex;
        std::vector<std::string> numbers;
        for (const auto& column : devserver::demoQuery(db, "select name from pragma_table_info(?1)", {t})) {
            const std::string c = column.at("name");
            if (std::regex_match(c, numberColumn))
                numbers.push_back(c);
            else if (std::regex_match(c, birthColumn))
                birth = c;
            else if (std::regex_match(c, nameColumn))
                name = c;
            else if (std::regex_match(c, sexColumn))
                sex = c;
        }
        for (const std::string& c : numbers) {
            const std::string sql = "select " + quoted(c) + " as n, " + (birth.empty() ? "''" : quoted(birth)) +
                                    " as b, " + (name.empty() ? "''" : quoted(name)) + " as p, " + (sex.empty() ? "''" : quoted(sex)) + " as s from " + quoted(t);
            for (const auto& row : devserver::demoQuery(db, sql, {})) {
                const std::string n = row.at("n");
                if (!std::regex_match(n, number))
                    continue;
                SCOPED_TRACE(t + "." + c + " " + n + " " + row.at("p"));
                ++checked;
                const QDate date = QDate::fromString(QString::fromStdString(n.substr(6, 8)), "yyyyMMdd");
                EXPECT_TRUE(date.isValid());
                static const int weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
                int sum = 0;
                for (int i = 0; i < 17; ++i)
                    sum += (n[i] - '0') * weights[i];
                EXPECT_EQ(n[17], "10X98765432"[sum % 11]);
                std::string birthDigits;
                for (const char ch : row.at("b"))
                    if (std::isdigit(static_cast<unsigned char>(ch)))
                        birthDigits += ch;
                EXPECT_EQ(n.substr(6, birthDigits.size()), birthDigits) << "born " << row.at("b");
                if (const auto it = male.find(row.at("s")); it != male.end()) {
                    ++sexed;
                    EXPECT_EQ((n[16] - '0') % 2 == 1, it->second) << "sex " << row.at("s");
                }
                if (registers.count(lower(t)) && !name.empty())
                    owners[n].insert(row.at("p"));
            }
        }
    }
    EXPECT_GT(checked, 300);
    EXPECT_GT(sexed, 300);
    for (const auto& [n, people] : owners)
        EXPECT_EQ(people.size(), 1u) << n << " is " << *people.begin() << " and " << *people.rbegin();
}

// A judge's class is one fact: the record's class is the class of each of
// the judge's sports.
TEST(DemoPeople, JudgeClassesOfTheRecordAndTheSportsAgree)
{
    QTemporaryDir folder;
    std::string db, error;
    ASSERT_TRUE(SeedDemoFolder(folder, db, error)) << error;
    const auto rows = devserver::demoQuery(
        db,
        "select a.Name, a.JudgeClass as record, s.Sport, s.JudgeClass as sport from Info_Staff a join Info_Judge_Sports s "
        "on s.OrgID = a.OrgID and s.StaffID = a.StaffID where ifnull(a.JudgeClass, '') <> '' "
        "and ifnull(s.JudgeClass, '') <> ''",
        {});
    EXPECT_GE(rows.size(), 5u);
    for (const auto& row : rows)
        EXPECT_EQ(row.at("sport"), row.at("record")) << row.at("Name") << " " << row.at("Sport");
}

// The family fields of the register, the units and the staff as the pages and
// papers show them: each athlete its own parent, household book and mobile
// (in every organisation that registers the athlete), no placeholder name or
// number, unit names as a bureau writes them (“”, never an apostrophe) and
// every staff member's sex as the other rows store it.
TEST(DemoPeople, EachAthleteHasAFamilyOfItsOwnAndNamesAreWrittenAsABureauWritesThem)
{
    QTemporaryDir folder;
    std::string db, error;
    ASSERT_TRUE(SeedDemoFolder(folder, db, error)) << error;
    const std::string own = "from tbAthlete_Info where OrgID = 'DEMO01' and ifnull(";
    const std::string any = "from tbAthlete_Info where ifnull(";
    const std::string staffPhones = "select Mobile from Info_Staff union select telephone from Entry_Game_Staff union "
                                    "select Telephone from Entry_Game_StaffInfo union select Mobile from Info_Game_Staff";
    std::string staffSex;
    for (const char* table : {"Info_Staff", "Entry_Game_Staff", "Entry_Game_Staff_Test", "Entry_Game_StaffInfo",
                              "Info_Game_Staff"})
        staffSex += std::string(staffSex.empty() ? "" : " union ") + "select OrgID || ':' || Name || ':' || Gender as v from "
                    + table + " where ifnull(Gender, '') not in ('', '男', '女')";
    struct Case {
        const char* what;
        std::string sql;
    } cases[] = {
        {"a parent name shared", "select fJZXM as v " + own + "fJZXM, '') <> '' group by fJZXM having count(*) > 1"},
        {"a household number shared", "select fFKBH as v " + own + "fFKBH, '') <> '' group by fFKBH having count(*) > 1"},
        {"a parent telephone shared", "select fJZSJ as v " + own + "fJZSJ, '') <> '' group by fJZSJ having count(*) > 1"},
        {"a parent called 家长", "select fJZXM as v " + any + "fJZXM, '') like '%家长%'"},
        {"a parent telephone that is no mobile number",
         "select fJZSJ as v " + any + "fJZSJ, '') <> '' and not fJZSJ glob '1[3-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]'"},
        {"a parent telephone of a run of zeros", "select fJZSJ as v " + any + "fJZSJ, '') glob '???0000*'"},
        {"a parent telephone that is a staff member's",
         "select fXM || ':' || fJZSJ as v " + any + "fJZSJ, '') <> '' and fJZSJ in (" + staffPhones + ")"},
        {"a household number that is no household book's",
         "select fXM || ':' || fFKBH as v " + any + "fFKBH, '') <> '' and (fFKBH glob '*[^0-9]*' or length(fFKBH) < 9)"},
        {"a unit named with an apostrophe", "select fDBDW as v from tbAthlete_Info where fDBDW like '%''%' union select "
                                            "DelegationName from Info_Game_Delegations where DelegationName like '%''%'"},
        {"staff sex not 男 or 女", staffSex},
    };
    for (const Case& c : cases) {
        std::string found;
        for (const auto& row : devserver::demoQuery(db, c.sql, {}))
            found += row.at("v") + " ";
        EXPECT_EQ(found, "") << c.what;
    }
    const auto filled = devserver::demoQuery(
        db, "select count(*) as n " + own + "fJZXM, '') <> '' and fFKBH <> '' and fJZSJ <> ''", {});
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_GE(std::stoi(filled.front().at("n")), 300);
}
