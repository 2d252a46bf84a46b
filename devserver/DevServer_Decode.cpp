// Request side of the stand-in: the path by segments and the body by
// encryption mode, found from the key whose signature verifies.
#include "DevServer_Private.h"

#include <cstdlib>

namespace devserver {

std::string RecordedRequest::value(const std::string& key) const
{
    if (!json || !json->isObject())
        return {};
    const JsonValue* v = json->find(key);
    return v ? v->valueText() : std::string();
}

std::vector<std::string> RecordedRequest::keys() const
{
    std::vector<std::string> out;
    if (json && json->isObject())
        for (std::size_t i = 0; i < json->size(); ++i)
            out.push_back(json->keyAt(i));
    return out;
}

namespace detail {
namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isDecimal(const std::string& text)
{
    std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (i >= text.size() || text.size() - i > 18)
        return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// The client's own address as kinds 3 and 9 put it before the time: its IPv4
// address, "|WIN32" added when the host was read.
bool isPathAddress(const std::string& text)
{
    const std::string suffix = "|WIN32";
    if (text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
        return true;
    int dots = 0;
    int digits = 0;
    for (const char c : text) {
        if (c == '.') {
            if (digits == 0)
                return false;
            ++dots;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < 3) {
            ++digits;
        } else {
            return false;
        }
    }
    return dots == 3 && digits > 0;
}

struct Verified {
    std::string timeText;
    bool inUrl = false;
};

// The client signs time text + payload; the time travels in the path only for
// kinds 3 and 9, so otherwise every second within the allowed skew is tried,
// nearest first.
std::optional<Verified> verifySignature(const std::string& key, const RecordedRequest& request,
                                        const std::optional<std::string>& urlTime,
                                        int allowedSkewSeconds, std::int64_t serverTime)
{
    if (key.empty())
        return std::nullopt;
    const auto matches = [&](const std::string& timeText) {
        return hmacSha256Hex(key, timeText + request.payload) == request.signature;
    };
    if (urlTime && matches(*urlTime))
        return Verified{*urlTime, true};
    for (int d = 0; d <= allowedSkewSeconds; ++d) {
        for (const int sign : {1, -1}) {
            if (d == 0 && sign < 0)
                continue;
            std::string timeText = std::to_string(serverTime + sign * d);
            if (matches(timeText))
                return Verified{std::move(timeText), false};
        }
    }
    return std::nullopt;
}

// Payload decoded for one mode; only a JSON object counts as a request.
std::optional<JsonValue> decodePayload(int mode, const std::string& payload, const Keys& keys)
{
    std::optional<std::string> text;
    if (mode == 1)
        text = base64Decode(payload);
    else
        text = aesDecryptBase64(mode == 3 ? keys.openAesKey : keys.aesKey, payload);
    if (!text)
        return std::nullopt;
    auto value = JsonValue::parse(*text);
    if (!value || !value->isObject())
        return std::nullopt;
    return value;
}

void refuse(RecordedRequest& request, int ret, std::string msg)
{
    request.refusedRet = ret;
    request.refusedMsg = std::move(msg);
}

}  // namespace

std::string percentDecode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = hexValue(text[i + 1]);
            const int lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string targetPath(std::string_view target)
{
    // Absolute form ("http://host:port/path") as a proxy would send it.
    const auto scheme = target.find("://");
    if (scheme != std::string_view::npos && scheme < target.find('/')) {
        const auto slash = target.find('/', scheme + 3);
        target = slash == std::string_view::npos ? std::string_view("/") : target.substr(slash);
    }
    return std::string(target.substr(0, target.find('?')));
}

std::vector<std::string> splitPath(std::string_view rawPath)
{
    std::vector<std::string> segments;
    if (!rawPath.empty() && rawPath.front() == '/')
        rawPath.remove_prefix(1);
    if (rawPath.empty())
        return segments;
    std::size_t start = 0;
    while (true) {
        const auto slash = rawPath.find('/', start);
        segments.push_back(percentDecode(rawPath.substr(start, slash - start)));
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return segments;
}

bool splitDataSnapPath(RecordedRequest& request)
{
    const auto& s = request.segments;
    if (s.size() < 4 || s[0] != "datasnap" || s[1] != "rest" || s[3].empty())
        return false;
    request.serverClass = s[2];
    request.method = s[3];
    request.args.assign(s.begin() + 4, s.end());
    return true;
}

void decodeBody(RecordedRequest& request, const Keys& keys, int allowedSkewSeconds,
                std::int64_t serverTime)
{
    if (request.rawBody.empty()) {
        request.mode = -1;
        return;
    }
    // The body's strings stay in rawBody, an upload's text not copied again;
    // what the request keeps of the body is a copy that owns its strings.
    auto body = JsonValue::parseInPlace(request.rawBody);
    request.mode = 0;
    if (!body || !body->isObject()) {
        refuse(request, Refusal::MalformedRequest, "请求格式错误：请求数据不是JSON对象！");
        return;
    }
    const JsonValue* params = body->find("_parameters");
    // A GET without a request object carries the extra string alone.
    const bool extraAlone = params && params->isArray() && params->size() == 1 && params->at(0).isString()
        && request.httpMethod == "GET";
    if (!params || extraAlone) {
        request.json = JsonValue(*body);
        return;
    }
    if (!params->isArray() || params->size() < 2 || !params->at(0).isString() || !params->at(1).isString()) {
        request.json = JsonValue(*body);
        refuse(request, Refusal::MalformedRequest, "请求格式错误：_parameters须含数据与签名两个字符串！");
        return;
    }
    request.payload = params->at(0).text();
    request.signature = params->at(1).text();
    if (params->size() >= 3 && params->at(2).isString())
        request.bodyExtra = params->at(2).text();

    // Kinds 3 and 9: "/<method>/<ip>|WIN32/<time>[/extra]". A time text that is
    // no whole number never counts as the signed one, so such a request is
    // refused like one signed over another time.
    std::optional<std::string> urlTime;
    if (request.args.size() >= 2 && isDecimal(request.args[1]))
        urlTime = request.args[1];
    const bool pathHasTime = urlTime || (request.args.size() >= 2 && isPathAddress(request.args[0]));

    struct Candidate {
        const std::string& signKey;
        std::vector<int> modes;  // tried in this order for the payload
    };
    const Candidate candidates[] = {{keys.signKey, {2, 1}}, {keys.openSignKey, {3}}};
    std::optional<Verified> verifiedBy;
    int foundMode = 4;
    for (const Candidate& c : candidates) {
        const auto verified = verifySignature(c.signKey, request, urlTime, allowedSkewSeconds, serverTime);
        if (!verified)
            continue;
        for (const int mode : c.modes) {
            if (auto json = decodePayload(mode, request.payload, keys)) {
                request.json = std::move(json);
                verifiedBy = verified;
                foundMode = mode;
                break;
            }
        }
        if (request.json)
            break;
        if (!verifiedBy) {
            verifiedBy = verified;
            // Neither decoding parsed: guess by the cipher's block length.
            const auto bytes = base64Decode(request.payload);
            foundMode = c.modes.size() > 1 && bytes && (bytes->empty() || bytes->size() % 16 != 0)
                ? 1 : c.modes.front();
        }
    }
    if (verifiedBy) {
        request.mode = foundMode;
        request.signatureValid = true;
        request.timeText = verifiedBy->timeText;
        request.timeInUrl = verifiedBy->inUrl;
        const long long t = std::strtoll(request.timeText.c_str(), nullptr, 10);
        request.timeFresh = std::llabs(t - serverTime) <= allowedSkewSeconds;
        // A signature over another time than the path's would let an old
        // request be replayed under a new path time.
        if (pathHasTime && !request.timeInUrl)
            refuse(request, Refusal::TimeNotInPath, "签名时间与请求地址中的时间不一致！");
        else if (!request.timeFresh)
            refuse(request, Refusal::StaleTime,
                   "请求时间超出允许范围（" + std::to_string(allowedSkewSeconds) + "秒）！");
        else if (!request.json)
            refuse(request, Refusal::BadPayload, "请求数据无法解密！");
        return;
    }
    request.mode = 4;
    refuse(request, Refusal::BadSignature, "签名验证失败！");
    // Still show the tests what was sent, when it decodes.
    for (const int mode : {2, 1, 3})
        if ((request.json = decodePayload(mode, request.payload, keys)))
            break;
}

}  // namespace detail
}  // namespace devserver
