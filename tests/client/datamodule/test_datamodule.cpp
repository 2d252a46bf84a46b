// The data module's start and end, call services, readers and session
// services against the stand-in server, in a temporary current folder.
#include "DataModuleTestSupport.h"

#include "DialogService.h"
#include "FaceService.h"
#include "IniFile.h"
#include "Registry.h"
#include "TrustedCertificate.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>

using devserver::Reply;
using devserver::Role;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace

// ---- start and end ----------------------------------------------------------

TEST_F(DataModuleTest, StartParameter)
{
    struct Case {
        QString parameter;
        QString expected;
    } cases[] = {
        {"", ""},
        {"020", "020"},
        {"InterfaceTest", ""},
        {"INTERFACETEST", ""},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRS"},
        {"体育局体育局体育局体育局", "体育局体育局体育局"},  // 2 bytes each, 19 bytes hold 9
    };
    for (const Case& c : cases) {
        TDM module(c.parameter);
        EXPECT_EQ(module.StartOrgId, c.expected) << c.parameter.toStdString();
    }
}

namespace {

QString text(int value)
{
    return QString::number(value);
}

QString text(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

template <std::size_t N>
QString text(const std::array<int, N>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

struct DefaultRow {
    const char* name;
    QString value;
    QString expected;
};

}  // namespace

TEST_F(DataModuleTest, DefaultsAfterConstructionAndStart)
{
    // A module as the program makes it: no parameter, nothing pointed at the stand-in.
    TDM m;
    const LoginRecord& r = m.Login;
    const std::vector<DefaultRow> constructed = {
        {"StartOrgId", m.StartOrgId, ""},
        {"ProgramVersion", m.ProgramVersion, "9.0.2024.0401"},
        {"DactyraVersion", m.DactyraVersion, "1.1.2016.0401"},
        {"TabulonVersion", m.TabulonVersion, "1.1.2016.0401"},
        {"SchoolVersion", m.SchoolVersion, "1.1.2016.0401"},
        {"EnrollVersion", m.EnrollVersion, "1.1.2016.0401"},
        {"ResultVersion", m.ResultVersion, "1.1.2016.0401"},
        {"SpareModuleVersion", m.SpareModuleVersion, "1.1.2016.0401"},
        {"SavedVersions", QStringList(m.SavedVersions.begin(), m.SavedVersions.end()).join(','),
         "1.1.2016.0401,1.1.2016.0401,1.1.2016.0401,1.1.2016.0401,1.1.2016.0401"},
        {"AutoShowPhoto", text(m.AutoShowPhoto), "false"},
        {"VersionsFilePath", m.VersionsFilePath, filePath("VersionInfo.ini")},
        {"RegistryKeyPath", m.RegistryKeyPath, "Software\\Quorvane\\Quorvane_Meet_Harbor"},
        {"LocalIp", m.LocalIp, "127.0.0.1"},
        {"PlatformText", m.PlatformText, "WIN32"},
        {"PlatformHosts 0", m.PlatformHosts[0], DeploySettings::Value("Platform", "Host0")},
        {"PlatformHosts 1", m.PlatformHosts[1], DeploySettings::Value("Platform", "Host1")},
        {"PlatformHosts 2-9",
         QStringList(m.PlatformHosts.begin() + 2, m.PlatformHosts.end()).join(QString()), ""},
        {"PlatformHostIndex", text(m.PlatformHostIndex), "0"},
        {"PlatformPort", text(m.PlatformPort), "6818"},
        {"PluginPorts", text(m.PluginPorts), "6859,6858,6809,6808"},
        {"MainWindowRect",
         text(std::array<int, 4>{m.MainWindowRect.left, m.MainWindowRect.top, m.MainWindowRect.width,
                                 m.MainWindowRect.height}),
         "0,0,800,600"},
        {"WorkList", m.WorkList.join(','), ""},
        {"OnWorkStart", text(static_cast<bool>(m.OnWorkStart)), "false"},
        {"OnWorkEnd", text(static_cast<bool>(m.OnWorkEnd)), "false"},
        {"OnWorkProgress", text(static_cast<bool>(m.OnWorkProgress)), "false"},
        {"IdleCount", text(m.IdleCount), "0"},
        {"HomeRefreshCount", text(m.HomeRefreshCount), "0"},
        {"GameToOpen", text(m.GameToOpen), "-1"},
        {"GameOrgId", m.GameOrgId, ""},
        {"AthletePhotoText", m.AthletePhotoText, ""},
        {"serverport", text(r.serverport), "6818"},
        {"serverport text", r.serverporttext, "6818"},
        {"parentserverport", r.parentserverport, "6818"},
        {"orgfunctype", text(r.orgfunctype), "-1"},
        {"orgtype", text(r.orgtype), "0"},
        {"idcardflag", text(r.idcardflag), "0"},
        {"enablecoachenroll", text(r.enablecoachenroll), "0"},
        {"enablejudgeenroll", text(r.enablejudgeenroll), "0"},
        {"userflag", text(r.userflag), "0"},
        {"ownuserflag", text(r.ownuserflag), "0"},
        {"statusint", text(r.statusint), "0"},
        {"nonlocal_title", r.nonlocal_title, "外地户籍"},
        {"AppTitle", r.AppTitle, DeploySettings::Value("Client", "SystemTitle") + "云终端"},
        {"secondaryplatform", text(r.secondaryplatform), "false"},
        {"MainOrgFunction", text(r.MainOrgFunction), "false"},
        {"SchoolFunctionsOn", text(r.SchoolFunctionsOn), "false"},
        {"UserCentreReload", text(r.UserCentreReload), "false"},
        {"isboneagetime", text(r.isboneagetime), "false"},
        {"Isconfirmtime", text(r.Isconfirmtime), "false"},
        {"ispublictime", text(r.ispublictime), "false"},
        {"isimpower", text(r.isimpower), "false"},
        {"texts of the record",
         QStringList{r.orgid, r.orgname, r.serverip, r.userid, r.staffid, r.accountstaffid, r.parentorgid,
                     r.parentserverip, r.webpage, r.enrollyear, r.unitfullname, r.staffenrollyear}
             .join(QString()),
         ""},
    };
    for (const DefaultRow& row : constructed)
        EXPECT_EQ(row.value, row.expected) << row.name;

    // Start without a versions file, registry values or a reachable host.
    for (auto& host : m.PlatformHosts)
        host.clear();
    m.DataModuleCreate();
    QString address, hostName;
    const int found = m.LocalHostAddress(address, hostName);
    const std::vector<DefaultRow> started = {
        {"LocalIp", m.LocalIp, found == 0 ? address : QStringLiteral("127.0.0.1")},
        {"ProgramFolder", m.ProgramFolder, QDir::currentPath()},
        {"DocumentsFolder", m.DocumentsFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)},
        {"DactyraVersion", m.DactyraVersion, "1.1.2016.0401"},
        {"SavedVersions 0", m.SavedVersions[0], "1.1.2016.0401"},
        {"AutoShowPhoto", text(m.AutoShowPhoto), "false"},
        {"CurOrgID", m.CurOrgID, ""},
        {"SaveUserPass", text(m.SaveUserPass), "0"},
        {"Saved_UserID", m.Saved_UserID, ""},
        {"Saved_Password", m.Saved_Password, ""},
        {"PlatformHostIndex", text(m.PlatformHostIndex), "0"},
    };
    for (const DefaultRow& row : started)
        EXPECT_EQ(row.value, row.expected) << row.name;
    EXPECT_FALSE(QFile::exists(filePath("VersionInfo.ini")));
    // The address is an IPv4 text, also when the lookup fails.
    address = QStringLiteral("garbage");
    if (m.LocalHostAddress(address, hostName) != 0) {
        EXPECT_EQ(address, "127.0.0.1");
    }
    EXPECT_EQ(QHostAddress(address).protocol(), QAbstractSocket::IPv4Protocol) << address.toStdString();

    ASSERT_EQ(m.ChangeLog.size(), 151);
    EXPECT_EQ(m.ChangeLog.first(), "20240401-Version-9.0.2024.0401");
    EXPECT_EQ(m.ChangeLog.at(1), "1、增加运动员脸部照片与身份证照片比对功能【前后台协同调整】");
    EXPECT_TRUE(m.ChangeLog.contains("20220412-Version-9.0.2022.0412"));
    EXPECT_EQ(m.ImageList1.size(), 119);
    EXPECT_EQ(RoundNamesCn[7], "半决赛");
    EXPECT_EQ(RoundNamesEn[7], "Semifinal");
    EXPECT_EQ(RoundNamesEn[9], "Final");
    EXPECT_EQ(RoundNamesEn[10], "Ceremony");
    EXPECT_EQ(RoundNamesEn[11], "");
    EXPECT_EQ(RoundNamesCn[14], "");
    // The keys come from the settings file and reach the REST client.
    EXPECT_EQ(m.GetAesKey(), DeploySettings::Value("Interface", "AesKey"));
    EXPECT_EQ(m.GetOpenAesKey(), DeploySettings::Value("Interface", "OpenAesKey"));
    EXPECT_EQ(m.GetSignKey(), DeploySettings::Value("Interface", "SignKey"));
    EXPECT_EQ(m.GetOpenSignKey(), DeploySettings::Value("Interface", "OpenSignKey"));
}

TEST_F(DataModuleTest, StartFetchesTheFaceTokenOnceAndTriesOnceMore)
{
    devserver::FaceService face{"faceclient", "facesecret"};
    ASSERT_TRUE(face.start());
    const TrustedCertificate trusted(face.certificatePem());
    DeploySettings::Override("Face", "Host", QStringLiteral("https://127.0.0.1:%1").arg(face.port()));
    DeploySettings::Override("Face", "ClientId", "faceclient");
    DeploySettings::Override("Face", "ClientSecret", "facesecret");
    // Far above any load: only a held answer waits for it.
    DeploySettings::Override("Platform", "ProbeTimeoutMs", "3000");
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, bool>> replies;  // answer of the first requests, and whether it is held
        const char* token;
        int requests;
    } cases[] = {
        {"answered", {}, "demo-face-token", 1},
        {"unreadable first", {{"<html>busy</html>", false}}, "demo-face-token", 2},
        {"too slow first", {{"{}", true}}, "demo-face-token", 2},
        {"unreadable twice", {{"<html>busy</html>", false}, {"<html>busy</html>", false}}, "", 2},
    };
    for (const Case& c : cases) {
        makeDataModule();
        for (const auto& [reply, held] : c.replies)
            face.queueTokenReply(reply, held);
        const int before = face.tokenRequests();
        dm->DataModuleCreate();
        EXPECT_EQ(dm->InterfaceClient->GetFaceToken(), c.token) << c.name;
        EXPECT_EQ(face.tokenRequests() - before, c.requests) << c.name;
    }

    // The token is not fetched again later.
    makeDataModule();
    dm->DataModuleCreate();
    const int fetched = face.tokenRequests();
    EXPECT_EQ(dm->CompareFaces("QUJD", "QUJD", 1), 0);
    EXPECT_EQ(face.tokenRequests(), fetched);

    // Without credentials there is nobody to ask.
    DeploySettings::Override("Face", "ClientSecret", "");
    makeDataModule();
    dm->DataModuleCreate();
    EXPECT_EQ(face.tokenRequests(), fetched);
    EXPECT_EQ(dm->InterfaceClient->GetFaceToken(), "");
}

TEST_F(DataModuleTest, VersionsFileIsReadAndWrittenBackButNeverCreated)
{
    dm->DataModuleCreate();
    EXPECT_EQ(dm->DactyraVersion, "1.1.2016.0401");
    EXPECT_FALSE(dm->AutoShowPhoto);
    dm->DactyraVersion = "2.0.0.0";
    dm->SaveVersionInfo();
    EXPECT_FALSE(QFile::exists(filePath("VersionInfo.ini")));

    writeFile(filePath("VersionInfo.ini"),
              "[Versions]\r\nDactyraVersion=1.1.2020.0101\r\nSchoolVersion=3\r\nEnrollVersion=4\r\nResultVersion=5\r\n");
    makeDataModule();
    dm->DataModuleCreate();
    EXPECT_EQ(dm->DactyraVersion, "1.1.2020.0101");
    EXPECT_EQ(dm->TabulonVersion, "1.1.2016.0101");  // missing key
    EXPECT_EQ(dm->SchoolVersion, "3");
    EXPECT_FALSE(dm->AutoShowPhoto);
    dm->ResultVersion = "6";
    dm->SaveVersionInfo();
    EXPECT_EQ(readFile(filePath("VersionInfo.ini")),
              "[Versions]\r\nDactyraVersion=1.1.2020.0101\r\nSchoolVersion=3\r\nEnrollVersion=4\r\nResultVersion=6\r\n"
              "\r\n[Flags]\r\nAutoShowPhoto=0\r\n");

    makeDataModule();
    dm->DataModuleCreate();
    EXPECT_EQ(dm->ResultVersion, "6");
    dm->AutoShowPhoto = true;
    dm->DataModuleDestroy();
    EXPECT_TRUE(readFile(filePath("VersionInfo.ini")).endsWith("AutoShowPhoto=1\r\n"));
}

TEST_F(DataModuleTest, LoginDefaultsRoundTripThroughRegistryAndSecretStore)
{
    dm->Login.orgid = "ORG1";
    dm->SaveUserPass = 1;
    dm->Saved_UserID = "MTM4MDAwMDAwMDA=";
    dm->Saved_Password = "E10ADC3949BA59ABBE56E057F20F883E";
    dm->SaveLoginDefaults();
    EXPECT_EQ(dm->CurOrgID, "ORG1");
    // The hash never lands in the settings file.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Quorvane", "Quorvane_Meet_Harbor");
    EXPECT_FALSE(settings.contains("DefaultValue/Saved_Password"));
    EXPECT_EQ(settings.value("DefaultValue/CurOrgID").toString(), "ORG1");

    makeDataModule();
    dm->DataModuleCreate();
    EXPECT_EQ(dm->CurOrgID, "ORG1");
    EXPECT_EQ(dm->SaveUserPass, 1);
    EXPECT_EQ(dm->Saved_UserID, "MTM4MDAwMDAwMDA=");
    EXPECT_EQ(dm->Saved_Password, "E10ADC3949BA59ABBE56E057F20F883E");

    // A store that cannot be reached keeps nothing: the password reads empty
    // and so saving reads as off.
    SecretStore::UseBackend(SecretStore::Backend::Unreachable);
    makeDataModule();
    dm->DataModuleCreate();
    EXPECT_EQ(dm->Saved_UserID, "MTM4MDAwMDAwMDA=");
    EXPECT_EQ(dm->Saved_Password, "");
    EXPECT_EQ(dm->SaveUserPass, 0);

    dm->SaveLoginDefaults();
    makeDataModule();
    dm->DataModuleCreate();
    EXPECT_EQ(dm->Saved_UserID, "");
}

TEST_F(DataModuleTest, PdfCreatorUpdateCheck)
{
    struct Case {
        bool section;
        const char* value;  // nullptr: absent
        QVariant expected;  // invalid: nothing written
    } cases[] = {
        {false, nullptr, QVariant()},
        {true, nullptr, 1},
        {true, "0", 1},
        {true, "5", 5},
    };
    for (const Case& c : cases) {
        clearUserSettings();
        {
            QSettings pdf(QSettings::NativeFormat, QSettings::UserScope, "PDFCreator", "");
            if (c.section)
                pdf.setValue("Program/Other", 1);
            if (c.value)
                pdf.setValue("Program/DisableUpdateCheck", c.value);
        }
        makeDataModule();
        dm->DataModuleCreate();
        QSettings pdf(QSettings::NativeFormat, QSettings::UserScope, "PDFCreator", "");
        const QVariant v = pdf.value("Program/DisableUpdateCheck");
        EXPECT_EQ(v.isValid(), c.expected.isValid()) << c.section << (c.value ? c.value : "-");
        if (c.expected.isValid()) {
            EXPECT_EQ(v.toInt(), c.expected.toInt());
        }
    }
}

TEST_F(DataModuleTest, ProbeTakesTheFirstHostThatReallyAnswers)
{
    // 127.0.0.2 and 127.0.0.3 are loopback addresses nothing listens on.
    struct Case {
        std::array<const char*, 4> hosts;
        Reply answer;
        int expected;
    } cases[] = {
        {{"127.0.0.2", "127.0.0.1", "", ""}, Reply(), 1},
        {{"127.0.0.1", "127.0.0.1", "", ""}, Reply(), 0},
        {{"127.0.0.2", "127.0.0.3", "", ""}, Reply(), 0},
        {{"", " ", "127.0.0.2", "127.0.0.1"}, Reply(), 3},
        {{"127.0.0.2", "127.0.0.1", "", ""}, Reply::error(-5, "拒绝"), 1},
        {{"127.0.0.2", "127.0.0.1", "", ""}, Reply::raw("<html></html>"), 0},
    };
    for (const Case& c : cases) {
        server().answer(Role::Central, "Interface_Common_Function_Portal", c.answer, "datetime");
        for (int i = 0; i < 4; ++i)
            dm->PlatformHosts[static_cast<std::size_t>(i)] = c.hosts[static_cast<std::size_t>(i)];
        dm->Login.serverporttext = portText(Role::Central);
        dm->PlatformHostIndex = 2;
        EXPECT_EQ(dm->ProbePlatformHosts(), c.expected) << c.hosts[0] << "," << c.hosts[1];
        EXPECT_EQ(dm->PlatformHostIndex, c.expected);
        EXPECT_EQ(dm->PlatformHost(), QString(c.hosts[static_cast<std::size_t>(c.expected)]).trimmed() == ""
                                          ? dm->PlatformHosts[static_cast<std::size_t>(c.expected)]
                                          : QString(c.hosts[static_cast<std::size_t>(c.expected)]));
    }
    const auto req = server().requests("Interface_Common_Function_Portal").back();
    EXPECT_EQ(req.keys(), (std::vector<std::string>{"format", "functitle"}));
    EXPECT_EQ(req.value("format"), "yyyy-mm-dd");
    EXPECT_EQ(req.mode, 2);
}

// ---- call services ----------------------------------------------------------

TEST_F(DataModuleTest, EveryCallServiceGoesToItsServerInItsForm)
{
    dm->InterfaceClient->SetSessionUser("", "u9", "s9", "p9");
    const std::string address = dm->InterfaceClient->GetLocalAddress().toStdString();
    const JsonValue body = parsedJson(R"({"functitle":"x"})");
    using Call = std::function<const JsonValue*()>;
    struct Case {
        const char* name;
        Call call;
        Role role;
        int mode;
        const char* http;
        std::vector<std::string> args;  // after the method; "@" = local address, "#" = time text
        const char* bodyExtra;
    };
    const Case cases[] = {
        {"CallOrg", [&] { return dm->CallOrg("Interface_A", "", &body); }, Role::Org, 2, "POST", {"@", "#"}, ""},
        {"CallOrg suffix", [&] { return dm->CallOrg("Interface_A", "sfx", &body); }, Role::Org, 2, "POST", {"@", "#", "sfx"}, ""},
        {"CallOrgBusy", [&] { return dm->CallOrgBusy("Interface_A", "", &body, true); }, Role::Org, 2, "POST", {"@", "#"}, ""},
        {"CallOrgWithData", [&] { return dm->CallOrgWithData("Interface_A", "", &body, "UEhPVE8=", false); }, Role::Org, 2, "POST", {"@", "#"}, "UEhPVE8="},
        {"CallPlatform", [&] { return dm->CallPlatform("Interface_A", "", &body); }, Role::Central, 2, "POST", {"@", "#"}, ""},
        {"CallPlatformBusy", [&] { return dm->CallPlatformBusy("Interface_A", "", &body, false); }, Role::Central, 2, "POST", {"@", "#"}, ""},
        {"CallPlatformWithData", [&] { return dm->CallPlatformWithData("Interface_A", "s", &body, "RA==", false); }, Role::Central, 2, "POST", {"@", "#", "s"}, "RA=="},
        {"CallPlatformApp", [&] { return dm->CallPlatformApp("APP_A", ""); }, Role::Central, -1, "GET", {"@", "u9"}, ""},
        {"CallPlatformApp suffix", [&] { return dm->CallPlatformApp("APP_A", "a/b"); }, Role::Central, -1, "GET", {"@", "u9", "a", "b"}, ""},
        {"PostPlatformApp", [&] { return dm->PostPlatformApp("APP_A", "", &body); }, Role::Central, 0, "POST", {"@"}, ""},
        {"PostPlatformApp suffix", [&] { return dm->PostPlatformApp("APP_A", "t", &body); }, Role::Central, 0, "POST", {"@", "t"}, ""},
        {"CallOrgApp", [&] { return dm->CallOrgApp("APP_A", ""); }, Role::Org, -1, "GET", {"@", "u9"}, ""},
        {"CallOrgAppNoUser", [&] { return dm->CallOrgAppNoUser("APP_A", ""); }, Role::Org, -1, "GET", {"@"}, ""},
        {"CallOrgAppNoUser suffix", [&] { return dm->CallOrgAppNoUser("APP_A", "z"); }, Role::Org, -1, "GET", {"@", "z"}, ""},
        {"PostOrgApp", [&] { return dm->PostOrgApp("APP_A", "k", &body); }, Role::Org, 0, "POST", {"@", "u9", "k"}, ""},
        {"CallParentApp", [&] { return dm->CallParentApp("APP_A", "p"); }, Role::Parent, -1, "GET", {"@", "u9", "p"}, ""},
    };
    for (Role role : {Role::Org, Role::Central, Role::Parent}) {
        server().answer(role, "Interface_A", Reply());
        server().answer(role, "APP_A", Reply());
    }
    for (const Case& c : cases) {
        server().clearRequests();
        dm->IdleCount = 7;
        EXPECT_NE(c.call(), nullptr) << c.name << " " << dm->CallErrorText().toStdString();
        EXPECT_EQ(dm->IdleCount, 0) << c.name;
        const auto req = server().lastRequest();
        ASSERT_TRUE(req) << c.name;
        EXPECT_EQ(req->role, c.role) << c.name;
        EXPECT_EQ(req->serverClass, "TResult_ServerMethods1");
        EXPECT_EQ(req->mode, c.mode) << c.name;
        EXPECT_EQ(req->httpMethod, c.http) << c.name;
        std::vector<std::string> expected;
        for (const std::string& a : c.args)
            expected.push_back(a == "@" ? address : a == "#" ? req->timeText : a);
        EXPECT_EQ(req->args, expected) << c.name;
        EXPECT_EQ(req->bodyExtra.value_or(""), c.bodyExtra) << c.name;
    }
}

TEST_F(DataModuleTest, FailedCallsAlsoResetTheIdleCountAndReportThroughTheDataModule)
{
    server().answer(Role::Org, "Interface_A", Reply::error(-12, "无权限"));
    dm->IdleCount = 3;
    EXPECT_EQ(dm->CallOrg("Interface_A", "", nullptr), nullptr);
    EXPECT_EQ(dm->IdleCount, 0);
    EXPECT_EQ(dm->CallErrorCode(), -12);
    EXPECT_EQ(dm->CallErrorText(), "无权限");
    dm->SetLastError(-1, "自己的错误");
    EXPECT_EQ(dm->CallErrorCode(), -1);
    EXPECT_EQ(dm->CallErrorText(), "自己的错误");
}

TEST_F(DataModuleTest, ParseMessageBusyKeywords)
{
    dm->InterfaceClient->SetOrgAndServer("ORG1", "127.0.0.1", portText(Role::Org));
    dm->InterfaceClient->SetSessionUser("ORG1", "u1", "s1", "p1");
    int starts = 0;
    dm->SetOnWorkStart([&] { ++starts; });
    dm->SetOnWorkEnd([] {});
    Reply answer;
    answer.extraKeys = {{"Title", JsonValue::string("标题")}, {"Url", JsonValue::string("http://x")},
                        {"content", JsonValue::string("正文")}};
    server().answer(Role::Org, "Interface_Wechat_Function", answer, "parsemsg");
    struct Case {
        const char* text;
        int busy;
    } cases[] = {
        {"查询报名名单", 1}, {"打印秩序单", 1}, {"数据同步", 1}, {"系统升级", 1}, {"成绩表", 1},
        {"查询今天的比赛", 0}, {"备份", 1}, {"清单", 1},
    };
    for (const Case& c : cases) {
        starts = 0;
        const JsonValue* reply = dm->ParseMessage(QString::fromUtf8(c.text));
        ASSERT_NE(reply, nullptr) << c.text;
        EXPECT_EQ(starts, c.busy) << c.text;
        EXPECT_EQ(dm->ResultKeyText(reply, "Title"), "标题");
        EXPECT_EQ(dm->ResultKeyText(reply, "content"), "正文");
    }
    const auto req = server().lastRequest();
    EXPECT_EQ(req->keys(), (std::vector<std::string>{"orgid", "userid", "staffid", "mstaffid", "functitle", "openid", "content"}));
    EXPECT_EQ(req->value("staffid"), "s1");
    EXPECT_EQ(req->value("mstaffid"), "s1");
    EXPECT_EQ(req->value("openid"), "");

    server().clearRequests();
    DialogService::ClearShownTexts();
    dm->IdleCount = 4;
    EXPECT_EQ(dm->ParseMessage("   "), nullptr);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"请先输入正确的格式化消息！"});
    EXPECT_EQ(dm->IdleCount, 4);
    EXPECT_TRUE(server().requests().empty());
}

// ---- readers ----------------------------------------------------------------

TEST_F(DataModuleTest, ReadersOfTheLastReply)
{
    server().answer(Role::Org, "Interface_A", Reply::rows(parsedJson(R"([{"name":"张三","n":"5","f":"1.25","card":{"id":"1"}}])"), 8));
    const JsonValue* reply = dm->CallOrg("Interface_A", "", nullptr);
    ASSERT_NE(reply, nullptr);
    QString message = "stale";
    EXPECT_EQ(dm->RowCount(reply), 1);
    EXPECT_EQ(dm->RowCountMsg(reply, message), 1);
    EXPECT_EQ(message, "");
    EXPECT_EQ(dm->ValueText(reply, 0, "name"), "张三");
    EXPECT_EQ(dm->ValueText(reply, 1, "name"), "");
    EXPECT_EQ(dm->ValueInt(reply, 0, "name"), 0);
    EXPECT_EQ(dm->ValueInt(reply, 0, "N"), 5);
    EXPECT_DOUBLE_EQ(dm->ValueFloat(reply, 0, "f"), 1.25);
    EXPECT_EQ(dm->FirstRowText(reply, "name"), "张三");
    ASSERT_NE(dm->ValueObject(reply, 0, "card"), nullptr);
    EXPECT_EQ(dm->ObjectText(dm->ValueObject(reply, 0, "card"), "ID"), "1");
    EXPECT_EQ(dm->FirstRowOf(reply, message), dm->FirstRow(reply));
    EXPECT_EQ(dm->ResultRows(reply), dm->LastRows());
    EXPECT_EQ(dm->FirstRowOf(nullptr, message), nullptr);
}

TEST(DataModuleReaders, GivenArraysAndObjects)
{
    const JsonValue rows = parsedJson(R"([{"zero":"0","blank":"  ","nul":null,"Obj":{"a":1}}])");
    EXPECT_TRUE(TDM::ArrayHasText(&rows, 0, "zero"));
    EXPECT_FALSE(TDM::ArrayHasText(&rows, 0, "blank"));
    EXPECT_EQ(TDM::ArrayJson(&rows, 0, "OBJ"), nullptr);  // unchanged, then lower case only
    EXPECT_NE(TDM::ArrayJson(&rows, 0, "Obj"), nullptr);
    EXPECT_EQ(TDM::ArrayJson(&rows, 1, "Obj"), nullptr);
    const JsonValue object = parsedJson(R"({"nul":null,"num":"12","x":"1.5"})");
    EXPECT_EQ(TDM::ObjectText(&object, "nul"), "null");
    EXPECT_EQ(TDM::ObjectText(&object, "NUM"), "12");
    EXPECT_EQ(TDM::ObjectInt(&object, "num"), 12);
    EXPECT_EQ(TDM::ObjectInt(&object, "x"), 0);
    EXPECT_EQ(TDM::ObjectInt(nullptr, "num"), 0);
    QString message;
    EXPECT_EQ(TDM::ObjectTextMsg(nullptr, "num", message), "");
    EXPECT_EQ(message, "无效的接口返回值！");
}

TEST(DataModuleReaders, ReadRetMsg)
{
    struct Case {
        const char* envelope;  // nullptr: none
        int code;
        const char* message;
    } cases[] = {
        {R"({"result":[{"Ret":-5,"Msg":"失败"}]})", -5, "失败"},
        {R"({"result":[{"Ret":0,"Msg":"OK"}]})", 0, "OK"},
        {R"({"result":[{"Ret":2}]})", 2, ""},
        {R"({"other":1})", -2, "无效的接口返回值！"},
        {R"({"result":[]})", -2, "无效的接口返回值！"},
        {R"({"result":[{"Msg":"x"}]})", -2, "无效的接口返回值！"},
        {R"({"result":[{"Ret":"x","Msg":"m"}]})", -998, "无效的接口返回值！"},
    };
    for (const Case& c : cases) {
        const JsonValue envelope = parsedJson(c.envelope);
        QString message = "stale";
        EXPECT_EQ(TDM::ReadRetMsg(&envelope, message), c.code) << c.envelope;
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.envelope;
    }
    QString message = "kept";
    EXPECT_EQ(TDM::ReadRetMsg(nullptr, message), -1);
    EXPECT_EQ(message, "kept");
}

TEST_F(DataModuleTest, SqlServicesAndConfirmation)
{
    server().answerSql(Role::Org, "from Empty", Reply::rows(JsonValue::array(), 8));
    server().answerSql(Role::Central, "from Plat", Reply::rows(parsedJson(R"([{"a":"p"}])"), 8));
    server().answerSql(Role::Org, "delete", Reply::error(-4, "不允许"));
    dm->IdleCount = 9;
    const JsonValue* rows = dm->QuerySql("a", "select a from Empty");
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->empty());
    EXPECT_EQ(dm->IdleCount, 0);
    rows = dm->QueryPlatformSql("a", "select a from Plat");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(TDM::ArrayText(rows, 0, "a"), "p");
    EXPECT_EQ(server().lastRequest()->role, Role::Central);
    dm->IdleCount = 9;
    EXPECT_EQ(dm->ExecuteOrgSql("delete from T"), -999);
    EXPECT_EQ(dm->CallErrorCode(), -4);
    EXPECT_EQ(dm->IdleCount, 0);

    QBuffer buffer;
    buffer.setData("abc");
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(2);
    EXPECT_EQ(TDM::StreamToBase64(&buffer), "YWJj");

    DialogService::PushAnswer(DialogService::No);
    EXPECT_EQ(TDM::ConfirmDialog("继续？"), 7);
    DialogService::PushAnswer(DialogService::Yes);
    EXPECT_EQ(TDM::ConfirmDialog("继续？"), 6);
}

// ---- session services ----------------------------------------------------------

TEST(DataModuleSession, PasswordRules)
{
    struct Case {
        const char* password;
        int code;
        const char* message;
    } cases[] = {
        {"qwertyui", -82, "密码必须同时包含数字和字母！"},
        {"abcdefgh", -82, "用户密码太过简单！"},  // a later rule's message wins
        {"12345678", -82, "用户密码太过简单！"},
        {"a1b2c3d", -82, "纯数字密码不能少于8位！"},
        {"abc1", -82, "纯数字密码不能少于8位！"},
        {"xa1111yz9", -82, "用户密码过于简单！"},
        {"zq8w7e6789", -82, "用户密码太过简单！"},
        {"q9w8dcba", -82, "用户密码太过简单！"},
        {"a1b2c3d4", 0, ""},
        {"*1*2*3*4", 0, ""},
        {"密码1a2b3", 0, ""},       // each Chinese character is two bytes
        {"密1a", -82, "纯数字密码不能少于8位！"},
        {"", -82, "纯数字密码不能少于8位！"},
    };
    for (const Case& c : cases) {
        QString message = "stale";
        EXPECT_EQ(TDM::CheckPasswordStrength(QString::fromUtf8(c.password), message), c.code) << c.password;
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.password;
    }
}

TEST_F(DataModuleTest, ServerDateAndTime)
{
    Reply date = Reply::rows(parsedJson(R"([{"datetimestr":"2031-02-03"}])"), 8);
    server().answer(Role::Central, "Interface_Common_Function_Portal", date, "datetime");
    EXPECT_EQ(dm->ServerDateText('-'), "2031-02-03");
    EXPECT_EQ(server().lastRequest()->value("format"), "yyyy-mm-dd");
    dm->ServerDateText(QChar(0));
    EXPECT_EQ(server().lastRequest()->value("format"), "yyyymmdd");
    dm->ServerDateText(QChar(20));
    EXPECT_EQ(server().lastRequest()->value("format"), "yyyymmdd");
    dm->ServerDateTimeText("yyyy");
    EXPECT_EQ(server().lastRequest()->value("format"), "yyyy");

    // Without the server's date, the computer's in the format asked for.
    server().answer(Role::Central, "Interface_Common_Function_Portal", Reply::error(-1, "x"), "datetime");
    const QDate today = QDate::currentDate();
    EXPECT_EQ(dm->ServerDateText('-'), today.toString("yyyy-MM-dd"));
    EXPECT_EQ(dm->ServerDateText(QChar(0)), today.toString("yyyyMMdd"));
    EXPECT_EQ(dm->ServerDateText('/'), today.toString("yyyy/MM/dd"));
    EXPECT_EQ(dm->ServerDateTimeText("yyyy"), today.toString("yyyy"));
    EXPECT_EQ(dm->ServerDateTimeText("yyyymmdd hh:nn").size(), 14);
}

TEST_F(DataModuleTest, FunctionPassRefresh)
{
    dm->Login.orgid = "O'1";
    dm->Login.staffid = "S1";
    dm->Login.functionpass = "old";
    server().answerSql(Role::Org, "OrgID='O''1'", Reply::rows(parsedJson(R"([{"functionpass":"new"}])"), 8));
    EXPECT_EQ(dm->RefreshFunctionPass(), "new");
    EXPECT_EQ(dm->Login.functionpass, "new");
    const auto req = server().lastRequest();
    EXPECT_EQ(req->value("titles"), "functionpass");
    EXPECT_NE(req->sqlText.find("OrgID='O''1' and StaffID='S1'"), std::string::npos) << req->sqlText;

    server().answerSql(Role::Org, "OrgID='N'", Reply::rows(parsedJson(R"([{"functionpass":null}])"), 8));
    EXPECT_EQ(dm->ReadFunctionPass("N", "S"), "");
    EXPECT_EQ(dm->Login.functionpass, "new");  // read only
    server().answerSql(Role::Org, "OrgID='E'", Reply::rows(JsonValue::array(), 8));
    EXPECT_EQ(dm->ReadFunctionPass("E", "S"), "new");
}

TEST_F(DataModuleTest, AddressesBase64SmsAndWebAddress)
{
    dm->SetOrgServerAddress("10.1.1.1", 7000);
    EXPECT_EQ(dm->Login.serverip, "10.1.1.1");
    EXPECT_EQ(dm->Login.serverport, 7000);
    EXPECT_EQ(dm->Login.serverporttext, "7000");
    dm->SetOrgServerHost("10.2.2.2");
    EXPECT_EQ(dm->Login.serverip, "10.2.2.2");
    EXPECT_EQ(dm->Login.serverporttext, "7000");
    dm->SetOrgServerUrl("h", "1");
    EXPECT_EQ(dm->RESTClient_Org, "http://h:1/datasnap/rest/TResult_ServerMethods1");
    EXPECT_EQ(TDM::EncodeBase64Text("13800000000"), "MTM4MDAwMDAwMDA=");
    EXPECT_EQ(TDM::DecodeBase64Text("5byg5LiJ"), "张三");
    pointAtServers();

    server().answer(Role::Central, "Interface_SMS_Function", Reply(), "getcode");
    EXPECT_EQ(dm->RequestSmsCode("13800000000"), 0);
    auto req = server().lastRequest();
    EXPECT_EQ(req->keys(), (std::vector<std::string>{"mobile", "functype", "functitle", "passmode"}));
    server().answer(Role::Central, "Interface_SMS_Function", Reply::error(-6, "发送太频繁"), "getcode");
    DialogService::ClearShownTexts();
    EXPECT_EQ(dm->RequestSmsCode("13800000000"), -6);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"发送太频繁"});

    dm->Login.orgid = "O1";
    dm->Login.staffid = "S1";
    server().answer(Role::Org, "Interface_Game_Info_Func",
                    Reply::rows(parsedJson(R"([{"platform_web_address":"https://web.example"}])"), 8), "serveraddress");
    EXPECT_EQ(dm->GetPlatformWebAddress(), "https://web.example");
    req = server().lastRequest();
    EXPECT_EQ(req->keys(), (std::vector<std::string>{"functype", "functitle", "orgid", "userid", "mstaffid", "functionpass"}));
    EXPECT_EQ(req->value("mstaffid"), "S1");
    server().answer(Role::Org, "Interface_Game_Info_Func", Reply::error(-1, "x"), "serveraddress");
    EXPECT_EQ(dm->GetPlatformWebAddress(), "");
}
