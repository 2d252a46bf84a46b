// devserver: the stand-in servers for the demo, run from a scenario file
// until SIGINT or SIGTERM. Prints each listener's address, then "ready"; a
// port it cannot listen on ends it with status 1 and names the port.
//
//   devserver [--scenario FILE] [--settings Quorvane.ini] [--verbose]
//
// Scenario (JSON, every key optional; paths relative to the file):
//   "ports":    {"central": 6818, "org": 6819, "parent": 6820}  roles to serve
//   "database": SQLite file APP_Open_Sql runs on
//   "seed":     SQL that creates the database: into "database" when that
//               file does not exist yet, else into a fresh temporary file
//   "answers":  [{"role": "org", "method": "...", "functitle": "",
//                 "reply": {"Ret": 0, "Msg": "OK", "RetArray": 1, "Data": [...]}}]
//               standing answers; "Data" is plain and coded by "RetArray",
//               other reply keys are sent as they stand
//   "allowedSkewSeconds": how far a signed request's time may lie from this
//               computer's clock before it is refused (default 600)
//   "faceCertificate": file the face service's certificate (PEM, made anew
//               each run) is written to, for a client to name as the one
//               authority it trusts for that service
#include "DemoMethods.h"
#include "DevServer.h"
#include "FaceService.h"

#include "DeploySettings.h"
#include "Json.h"

#include <QSaveFile>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;
using devserver::Role;

namespace {

bool readFile(const fs::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

std::optional<Role> roleFromName(const std::string& name)
{
    for (const Role role : {Role::Central, Role::Org, Role::Parent})
        if (name == devserver::roleName(role))
            return role;
    return std::nullopt;
}

int intText(const JsonValue& v, int def)
{
    const std::string text = v.valueText();
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    return text.empty() || *end ? def : static_cast<int>(n);
}

devserver::Reply replyFromScenario(const JsonValue& object)
{
    devserver::Reply reply;
    reply.retArray.reset();
    reply.data.reset();
    for (std::size_t i = 0; i < object.size(); ++i) {
        const std::string& key = object.keyAt(i);
        const JsonValue& value = object.at(i);
        if (key == "Ret")
            reply.ret = intText(value, 0);
        else if (key == "Msg")
            reply.msg = value.valueText();
        else if (key == "RetArray")
            reply.retArray = intText(value, 1);
        else if (key == "Data")
            reply.data = value;
        else
            reply.extraKeys.emplace_back(key, value);
    }
    return reply;
}

// Why 127.0.0.1:port cannot be listened on, as the system says it ("" when
// it can): the listener's own failure does not tell which port it was.
std::string listenProblem(int port)
{
    if (port <= 0)
        return {};
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0)
        return std::strerror(errno);
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string problem;
    if (bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(sock, 1) != 0)
        problem = std::strerror(errno);
    close(sock);
    return problem;
}

void reportListenFailure(const char* what, int port, const std::string& problem)
{
    std::cerr << "devserver: cannot listen on 127.0.0.1:" << port << " (" << what << "): "
              << (problem.empty() ? "refused" : problem)
              << "; another program may hold the port: stop it or give other ports\n";
}

int usage()
{
    std::cerr << "usage: devserver [--scenario FILE] [--settings Quorvane.ini] [--verbose]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    fs::path scenarioPath;
    fs::path settingsPath;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--scenario" && i + 1 < argc)
            scenarioPath = argv[++i];
        else if (arg == "--settings" && i + 1 < argc)
            settingsPath = argv[++i];
        else if (arg == "--verbose")
            verbose = true;
        else
            return usage();
    }
    if (settingsPath.empty()) {
        std::error_code ec;
        const fs::path self = fs::read_symlink("/proc/self/exe", ec);
        settingsPath = (ec ? fs::current_path() : self.parent_path()) / "Quorvane.ini";
    }
    if (!fs::exists(settingsPath)) {
        std::cerr << "devserver: settings file not found: " << settingsPath << "\n";
        return 1;
    }
    DeploySettings::UseFile(QString::fromStdString(settingsPath.string()));

    devserver::Config config;
    config.verbose = verbose;
    config.checkQueryPass = true;
    config.keys = devserver::Keys::FromSettings();
    config.ports[Role::Central] =
        DeploySettings::IntValue(QStringLiteral("Interface"), QStringLiteral("CentralPort"), 0);

    JsonValue scenario = JsonValue::object();
    fs::path base = fs::current_path();
    if (!scenarioPath.empty()) {
        std::string text;
        JsonParseError error;
        std::optional<JsonValue> parsed;
        if (!readFile(scenarioPath, text) || !(parsed = JsonValue::parse(text, &error)) || !parsed->isObject()) {
            std::cerr << "devserver: cannot read scenario " << scenarioPath
                      << (error.message.empty() ? "" : ": " + error.message) << "\n";
            return 1;
        }
        scenario = std::move(*parsed);
        base = fs::absolute(scenarioPath).parent_path();
    }

    if (const JsonValue* skew = scenario.find("allowedSkewSeconds")) {
        const int seconds = intText(*skew, -1);
        if (seconds < 0) {
            std::cerr << "devserver: allowedSkewSeconds must be a number of seconds\n";
            return 1;
        }
        config.allowedSkewSeconds = seconds;
    }

    if (const JsonValue* ports = scenario.find("ports"); ports && ports->isObject()) {
        config.roles.clear();
        config.ports.clear();
        for (std::size_t i = 0; i < ports->size(); ++i) {
            const auto role = roleFromName(ports->keyAt(i));
            if (!role) {
                std::cerr << "devserver: unknown role \"" << ports->keyAt(i) << "\"\n";
                return 1;
            }
            config.roles.push_back(*role);
            config.ports[*role] = intText(ports->at(i), 0);
        }
    }

    // A database made from the seed alone lives only as long as this run.
    fs::path temporaryDatabase;
    const JsonValue* database = scenario.find("database");
    const JsonValue* seed = scenario.find("seed");
    if (database)
        config.sqliteDatabase = (base / database->valueText()).string();
    if (seed) {
        if (!database) {
            temporaryDatabase = fs::temp_directory_path() / ("devserver-" + std::to_string(getpid()) + ".db");
            std::error_code ec;
            fs::remove(temporaryDatabase, ec);
            config.sqliteDatabase = temporaryDatabase.string();
        }
        if (!fs::exists(config.sqliteDatabase)) {
            // One seed file, or a list of them run in order.
            std::vector<std::string> seedFiles;
            if (seed->isArray()) {
                for (std::size_t i = 0; i < seed->size(); ++i)
                    seedFiles.push_back(seed->at(i).valueText());
            } else {
                seedFiles.push_back(seed->valueText());
            }
            std::string sql;
            std::string error;
            for (const std::string& file : seedFiles) {
                std::string part;
                if (!readFile(base / file, part)) {
                    std::cerr << "devserver: cannot read seed " << (base / file) << "\n";
                    return 1;
                }
                sql += part;
                sql += "\n";
            }
            if (!devserver::Server::seedDatabase(config.sqliteDatabase, sql, &error)
                || !devserver::seedDemoEnrollYear(config.sqliteDatabase, &error)) {
                std::cerr << "devserver: seed failed: " << error << "\n";
                std::error_code ec;
                fs::remove(temporaryDatabase, ec);
                return 1;
            }
        }
    }

    // Signals are taken by sigwait below; the server's threads inherit the
    // mask. A shell starts background jobs with SIGINT ignored, which would
    // discard it before sigwait could take it.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    devserver::Server server(config);
    devserver::registerDemoMethods(server);
    if (const JsonValue* answers = scenario.find("answers"); answers && answers->isArray()) {
        for (std::size_t i = 0; i < answers->size(); ++i) {
            const JsonValue& a = answers->at(i);
            const JsonValue* role = a.find("role");
            const JsonValue* method = a.find("method");
            const JsonValue* reply = a.find("reply");
            const auto r = role ? roleFromName(role->valueText()) : std::nullopt;
            if (!r || !method || !reply || !reply->isObject()) {
                std::cerr << "devserver: answer " << i << " needs role, method and reply\n";
                return 1;
            }
            const JsonValue* functitle = a.find("functitle");
            server.answer(*r, method->valueText(), replyFromScenario(*reply),
                          functitle ? functitle->valueText() : std::string());
        }
    }

    if (!server.start()) {
        bool named = false;
        for (const Role role : config.roles) {
            const auto wanted = config.ports.find(role);
            const int port = wanted == config.ports.end() ? 0 : wanted->second;
            if (const std::string problem = listenProblem(port); !problem.empty()) {
                reportListenFailure(devserver::roleName(role), port, problem);
                named = true;
            }
        }
        if (!named)
            std::cerr << "devserver: cannot listen on the scenario's ports\n";
        std::error_code ec;
        fs::remove(temporaryDatabase, ec);
        return 1;
    }
    for (const Role role : config.roles)
        std::cout << devserver::roleName(role) << " 127.0.0.1:" << server.port(role) << "\n";

    // The face-comparison service, where the settings point at this machine;
    // port 0 takes a free one, which the line below names.
    const QString faceHost = DeploySettings::Value(QStringLiteral("Face"), QStringLiteral("Host"));
    bool faceHere = faceHost.startsWith(QStringLiteral("https://127.0.0.1:"));
    const int facePort = faceHere ? faceHost.section(':', 2).toInt(&faceHere) : 0;
    devserver::FaceService face(DeploySettings::Value(QStringLiteral("Face"), QStringLiteral("ClientId")).toStdString(),
                                DeploySettings::Value(QStringLiteral("Face"), QStringLiteral("ClientSecret")).toStdString());
    if (faceHere && facePort >= 0) {
        if (!face.start(facePort)) {
            reportListenFailure("face", facePort, listenProblem(facePort));
            server.stop();
            std::error_code ec;
            fs::remove(temporaryDatabase, ec);
            return 1;
        }
        std::cout << "face 127.0.0.1:" << face.port() << "\n";
        if (const JsonValue* certificate = scenario.find("faceCertificate")) {
            const fs::path target = base / certificate->valueText();
            QSaveFile file(QString::fromStdString(target.string()));
            const std::string pem = face.certificatePem();
            if (pem.empty() || !file.open(QIODevice::WriteOnly)
                || file.write(pem.data(), static_cast<qint64>(pem.size())) != static_cast<qint64>(pem.size())
                || !file.commit()) {
                std::cerr << "devserver: cannot write the face service's certificate to " << target << "\n";
                face.stop();
                server.stop();
                std::error_code ec;
                fs::remove(temporaryDatabase, ec);
                return 1;
            }
        }
    }
    // The last line: every listener is up.
    std::cout << "ready\n";
    std::cout.flush();

    int received = 0;
    sigwait(&stopSignals, &received);
    face.stop();
    server.stop();
    std::error_code ec;
    fs::remove(temporaryDatabase, ec);
    return 0;
}
