#include "DemoMethods.h"

#include "DevServer.h"

#include <ctime>

namespace devserver {
namespace {

// The platform's date format letters: yyyy, mm (month, minutes after hh),
// dd, hh, nn, ss.
std::string formatNow(const std::string& format)
{
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    std::string out;
    bool afterHour = false;
    for (std::size_t i = 0; i < format.size();) {
        std::size_t run = 1;
        while (i + run < format.size() && std::tolower(format[i + run]) == std::tolower(format[i]))
            ++run;
        const char c = static_cast<char>(std::tolower(format[i]));
        char buffer[16];
        auto two = [&](int v) { std::snprintf(buffer, sizeof buffer, "%02d", v); out += buffer; };
        if (c == 'y') {
            std::snprintf(buffer, sizeof buffer, "%04d", t.tm_year + 1900);
            out += run >= 4 ? buffer : buffer + 2;
        } else if (c == 'm') {
            two(afterHour ? t.tm_min : t.tm_mon + 1);
        } else if (c == 'd') {
            two(t.tm_mday);
        } else if (c == 'h') {
            two(t.tm_hour);
            afterHour = true;
        } else if (c == 'n') {
            two(t.tm_min);
        } else if (c == 's') {
            two(t.tm_sec);
        } else {
            out.append(format, i, run);
        }
        i += run;
    }
    return out;
}

Reply rowsOf(std::initializer_list<std::pair<const char*, std::string>> pairs)
{
    JsonValue row = JsonValue::object();
    for (const auto& [k, v] : pairs)
        row.add(k, JsonValue::string(v));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    return Reply::rows(std::move(rows), 8);
}

Reply unknownTitle(const RecordedRequest& req)
{
    return Reply::error(-1, "未实现的功能：" + req.method + "/" + req.value("functitle"));
}

}  // namespace

void registerDemoMethods(Server& server)
{
    for (const Role role : {Role::Central, Role::Org, Role::Parent}) {
        server.handle(role, "Interface_Common_Function_Portal", [](const RecordedRequest& req) {
            if (req.value("functitle") != "datetime")
                return unknownTitle(req);
            return rowsOf({{"datetimestr", formatNow(req.value("format"))}});
        });
    }
    server.handle(Role::Central, "Interface_SMS_Function", [](const RecordedRequest& req) {
        if (req.value("functitle") != "getcode")
            return unknownTitle(req);
        if (req.value("mobile").size() != 11)
            return Reply::error(-1, "手机号码格式不正确！");
        Reply reply;
        reply.msg = "验证码已发送";
        return reply;
    });
    server.handle(Role::Org, "Interface_Game_Info_Func", [](const RecordedRequest& req) {
        if (req.value("functitle") != "serveraddress")
            return unknownTitle(req);
        return rowsOf({{"platform_web_address", "http://127.0.0.1:6818/"}});
    });
    server.handle(Role::Org, "Interface_Wechat_Function", [](const RecordedRequest& req) {
        if (req.value("functitle") != "parsemsg")
            return unknownTitle(req);
        Reply reply;
        reply.extraKeys = {{"Title", JsonValue::string("消息解析")},
                           {"Url", JsonValue::string("")},
                           {"content", JsonValue::string("")}};
        reply.msg = "已收到：" + req.value("content");
        return reply;
    });
}

}  // namespace devserver
