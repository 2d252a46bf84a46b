// Start and end of the data module: defaults, the versions file, the login
// defaults, the platform host probe.
#include "DataModule.h"
#include "DataModule_Bindings.h"

#include "BusyCursor.h"
#include "DeploySettings.h"
#include "IniFile.h"
#include "LocalHost.h"
#include "Registry.h"
#include "SecretStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringEncoder>

TDM* DM = nullptr;

const std::array<QString, 15> RoundNamesCn = {
    QStringLiteral("预赛"), QStringLiteral("次赛"), QStringLiteral("复赛"), QStringLiteral("1/16"),
    QStringLiteral("1/8"),  QStringLiteral("1/4"),  QStringLiteral("其他"), QStringLiteral("半决赛"),
    QStringLiteral("决赛"), QStringLiteral("决赛"), QStringLiteral("颁奖仪式"),
};

// The same rounds as the Chinese names, number for number.
const std::array<QString, 15> RoundNamesEn = {
    QStringLiteral("Prelims"), QStringLiteral("Second Round"), QStringLiteral("Quarterfinal"), QStringLiteral("1/16"),
    QStringLiteral("1/8"),     QStringLiteral("1/4"),          QStringLiteral("Other"),        QStringLiteral("Semifinal"),
    QStringLiteral("Final"),   QStringLiteral("Final"),        QStringLiteral("Ceremony"),
};

namespace {

const QString kDefaultVersion = QStringLiteral("1.1.2016.0401");
const QString kMissingVersion = QStringLiteral("1.1.2016.0101");
const QString kVersionKeys[5] = {QStringLiteral("DactyraVersion"), QStringLiteral("TabulonVersion"),
                                 QStringLiteral("SchoolVersion"), QStringLiteral("EnrollVersion"),
                                 QStringLiteral("ResultVersion")};
const QString kDefaultSection = QStringLiteral("DefaultValue");
const QString kSecretService = QStringLiteral("Quorvane_Meet_Harbor");
// A call that answers within this time shows no wait cursor.
constexpr int kBusyCursorDelayMs = 300;

QString setting(const char* section, const char* key)
{
    return DeploySettings::Value(QString::fromLatin1(section), QString::fromLatin1(key));
}

// The start buffer holds 19 bytes of the parameter in code page 936; a
// character that would be split is left out.
QString startBufferText(const QString& parameter)
{
    QStringEncoder encoder("GBK");
    QString kept;
    int bytes = 0;
    for (const QChar c : parameter) {
        const int size = static_cast<int>(QByteArray(encoder(QString(c))).size());
        if (bytes + size > 19)
            break;
        bytes += size;
        kept += c;
    }
    return kept;
}

}  // namespace

TDM::TDM(const QString& startParameter, QObject* owner)
    : QObject(owner), RegistryKeyPath(TRegistry::ProgramKeyPath()), Report(std::make_unique<ReportBinding>()),
      Finger(std::make_unique<FingerBinding>())
{
    for (int i = 0; i < 10; ++i)
        PlatformHosts[static_cast<std::size_t>(i)] = DeploySettings::Value(QStringLiteral("Platform"),
                                                                           QStringLiteral("Host%1").arg(i));
    PlatformPort = DeploySettings::IntValue(QStringLiteral("Platform"), QStringLiteral("Port"), 6818);
    SignKeyText = setting("Interface", "SignKey");
    AesKeyText = setting("Interface", "AesKey");
    OpenSignKeyText = setting("Interface", "OpenSignKey");
    OpenAesKeyText = setting("Interface", "OpenAesKey");

    ImageList1 = BuildImageList();

    SetPlatformServerUrl();
    FillChangeLog();

    DactyraVersion = TabulonVersion = SchoolVersion = EnrollVersion = ResultVersion = SpareModuleVersion = kDefaultVersion;
    SavedVersions = {DactyraVersion, TabulonVersion, SchoolVersion, EnrollVersion, ResultVersion};
    Login.AppTitle = DefaultAppTitle();

    StartOrgId = startBufferText(startParameter);
    if (StartOrgId.toLower() == QLatin1String("interfacetest"))
        StartOrgId.clear();

    InterfaceClient = std::make_unique<TInterfaceFunc>();
    InterfaceClient->SetSignKey(SignKeyText);
    InterfaceClient->SetAesKey(AesKeyText);
    InterfaceClient->SetOpenSignKey(OpenSignKeyText);
    InterfaceClient->SetOpenAesKey(OpenAesKeyText);
    // Every server call of the client waits in the one REST client.
    new TBusyCursor([this] { return InterfaceClient && InterfaceClient->IsCallRunning(); }, kBusyCursorDelayMs, this);

    VersionsFilePath = QDir::current().filePath(QStringLiteral("VersionInfo.ini"));
}

TDM::~TDM() = default;

QString TDM::DefaultAppTitle()
{
    return setting("Client", "SystemTitle") + QStringLiteral("云终端");
}

void TDM::DataModuleCreate(QObject*)
{
    LocalIp = QStringLiteral("127.0.0.1");
    QString hostName;
    LocalHostAddress(LocalIp, hostName);

    if (QFile::exists(VersionsFilePath)) {
        const TIniFile ini(VersionsFilePath);
        QString* versions[5] = {&DactyraVersion, &TabulonVersion, &SchoolVersion, &EnrollVersion, &ResultVersion};
        for (int i = 0; i < 5; ++i) {
            *versions[i] = ini.ReadString(QStringLiteral("Versions"), kVersionKeys[i], kMissingVersion);
            SavedVersions[static_cast<std::size_t>(i)] = *versions[i];
        }
        AutoShowPhoto = ini.ReadInteger(QStringLiteral("Flags"), QStringLiteral("AutoShowPhoto"), 0) != 0;
    }

    ProgramFolder = QDir::currentPath();
    DocumentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

    const TRegistry registry(RegistryKeyPath);
    CurOrgID = registry.ReadString(kDefaultSection, QStringLiteral("CurOrgID"));
    SaveUserPass = registry.ReadInteger(kDefaultSection, QStringLiteral("SaveUserPass"), 0);
    Saved_UserID = registry.ReadString(kDefaultSection, QStringLiteral("Saved_UserID"));
    Saved_Password = SecretStore::Read(kSecretService, QStringLiteral("Saved_Password"));
    if (Saved_UserID.isEmpty() || Saved_Password.isEmpty())
        SaveUserPass = 0;

    TRegistry pdfCreator(QStringLiteral("Software\\PDFCreator"));
    if (pdfCreator.SectionExists(QStringLiteral("Program"))) {
        const QString section = QStringLiteral("Program");
        const QString name = QStringLiteral("DisableUpdateCheck");
        if (!pdfCreator.ValueExists(section, name) || pdfCreator.ReadInteger(section, name, 1) == 0) {
            pdfCreator.WriteInteger(section, name, 1);
            pdfCreator.Sync();
        }
    }

    ProbePlatformHosts();
    RefreshFaceToken();
}

void TDM::DataModuleDestroy(QObject*)
{
    WorkList.clear();
    SaveVersionInfo();
    ChangeLog.clear();
    InterfaceClient.reset();
    CloseReportModule();
    QuitFingerModule();
}

int TDM::LocalHostAddress(QString& address, QString& hostName)
{
    address = QStringLiteral("127.0.0.1");
    return LocalHost::Read(address, hostName);
}

int TDM::ProbePlatformHosts()
{
    PlatformHostIndex = 0;
    JsonValue request = JsonValue::object();
    request.add("format", "yyyy-mm-dd");
    request.add("functitle", "datetime");

    // A dead host costs a short probe, not the full call time-out.
    const int timeout = InterfaceClient->RequestTimeout();
    InterfaceClient->SetRequestTimeout(DeploySettings::IntValue(QStringLiteral("Platform"), QStringLiteral("ProbeTimeoutMs"), 3000));
    for (int i = 0; i < 4; ++i) {
        const QString host = PlatformHosts[static_cast<std::size_t>(i)].trimmed();
        if (host.isEmpty())
            continue;
        const int code = InterfaceClient->CallResultInterface(host, Login.serverporttext,
                                                              QStringLiteral("Interface_Common_Function_Portal"),
                                                              QString(), &request, QString(), false);
        // Only a reply of the server counts; missing keys or a malformed or
        // absent reply do not.
        const bool answered = code != InterfaceCode::NoConnection && code != InterfaceCode::InvalidData &&
                              code != InterfaceCode::NoAesKey && code != InterfaceCode::NoSignKey &&
                              code != InterfaceCode::CallInProgress;
        if (answered) {
            PlatformHostIndex = i;
            break;
        }
    }
    InterfaceClient->SetRequestTimeout(timeout);
    SetPlatformServerUrl();
    return PlatformHostIndex;
}

void TDM::SaveLoginDefaults()
{
    TRegistry registry(RegistryKeyPath);
    if (Login.orgid != CurOrgID) {
        registry.WriteString(kDefaultSection, QStringLiteral("CurOrgID"), Login.orgid);
        CurOrgID = Login.orgid;
    }
    if (SaveUserPass != 0) {
        registry.WriteInteger(kDefaultSection, QStringLiteral("SaveUserPass"), 1);
        registry.WriteString(kDefaultSection, QStringLiteral("Saved_UserID"), Saved_UserID);
        // Kept only in the desktop's secret store; without one it is not kept.
        SecretStore::Write(kSecretService, QStringLiteral("Saved_Password"), Saved_Password);
    } else {
        registry.WriteInteger(kDefaultSection, QStringLiteral("SaveUserPass"), 0);
        registry.WriteString(kDefaultSection, QStringLiteral("Saved_UserID"), QString());
        SecretStore::Remove(kSecretService, QStringLiteral("Saved_Password"));
    }
    registry.Sync();
}

void TDM::SaveVersionInfo()
{
    if (!QFile::exists(VersionsFilePath))
        return;
    TIniFile ini(VersionsFilePath);
    const QString* versions[5] = {&DactyraVersion, &TabulonVersion, &SchoolVersion, &EnrollVersion, &ResultVersion};
    for (int i = 0; i < 5; ++i) {
        QString& saved = SavedVersions[static_cast<std::size_t>(i)];
        if (*versions[i] != saved) {
            ini.WriteString(QStringLiteral("Versions"), kVersionKeys[i], *versions[i]);
            saved = *versions[i];
        }
    }
    ini.WriteString(QStringLiteral("Flags"), QStringLiteral("AutoShowPhoto"),
                    AutoShowPhoto ? QStringLiteral("1") : QStringLiteral("0"));
    ini.Save();
}

QString TDM::RefreshFaceToken()
{
    // Without configured credentials there is no service to ask.
    if (setting("Face", "ClientId").isEmpty() || setting("Face", "ClientSecret").isEmpty())
        return {};
    const int timeout = InterfaceClient->RequestTimeout();
    InterfaceClient->SetRequestTimeout(DeploySettings::IntValue(QStringLiteral("Platform"), QStringLiteral("ProbeTimeoutMs"), 3000));
    const QString token = InterfaceClient->FaceAccessToken();
    InterfaceClient->SetRequestTimeout(timeout);
    return token;
}
