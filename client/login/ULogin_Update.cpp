// Module version check and update download of the login window. Beside each
// module on the update server lie its manifest (address + ".manifest") and the
// manifest's detached Ed25519 signature (address + ".manifest.sig", the 64 raw
// signature bytes). The manifest is three lines of UTF-8 text, in any order,
// each key once and no other key:
//   name=<the module's file name, e.g. libTabulon.so>
//   version=<its version text, e.g. 1.1.2016.0402>
//   sha256=<the SHA-256 of the module's bytes, 64 hexadecimal digits>
// A download is installed only when the signature verifies against the public
// key of the settings file, the manifest names this module, its version is not
// older than the installed one, and the bytes match its digest; the version
// recorded is the signed one. The verified bytes are staged in a private
// folder beside the target in the program folder and swapped in by rename, so
// a loaded library is never written over.
#include "ULogin.h"

#include "DataModule.h"
#include "DeploySettings.h"
#include "DialogService.h"
#include "DownloadFile.h"
#include "LibraryLoader.h"
#include "LogFunction.h"
#include "UpdateManifest.h"
#include "TargetFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

namespace {

// The modules in their download order.
struct UpdateModule {
    int tag;
    const char* caption;
    const char* urlName;    // appended to the download base address
    const char* savedName;  // in the Documents folder
    const char* targetName;
    bool program;
};

const UpdateModule kModules[] = {
    // The fingerprint library arrives under the older library's name; in the
    // Documents folder that name shadows nothing.
    {2, "正在下载通用指纹模块", "/libDactyra.so", "libWhorlex.so", "libDactyra.so", false},
    {1, "正在下载通用报表模块", "/libTabulon.so", "libTabulon.so", "libTabulon.so", false},
    {0, "正在下载岚拓衡屿主程序", "/Quorvane_Meetharbor_V9", "Quorvane_Meetharbor_V9", "Quorvane_Meetharbor_V9", true},
};

const UpdateModule* moduleOfTag(int tag)
{
    for (const UpdateModule& m : kModules)
        if (m.tag == tag)
            return &m;
    return nullptr;
}

const QString kNoKey = QStringLiteral("未配置更新签名公钥，无法安装更新！");
const QString kBadKey = QStringLiteral("更新签名公钥无效，无法安装更新！");
const QString kNoSignature = QStringLiteral("更新文件签名缺失，已拒绝安装！");
const QString kBadSignature = QStringLiteral("更新文件签名校验失败，已拒绝安装！");
const QString kNoManifest = QStringLiteral("更新清单缺失，已拒绝安装！");
const QString kBadManifest = QStringLiteral("更新清单格式无效，已拒绝安装！");
const QString kOtherModule = QStringLiteral("更新清单不属于所装模块，已拒绝安装！");
const QString kOlderVersion = QStringLiteral("更新版本低于已安装版本，已拒绝安装！");
const QString kWrongDigest = QStringLiteral("更新文件与清单的校验值不符，已拒绝安装！");

constexpr int kSignatureBytes = 64;
constexpr int kManifestMaxBytes = 4096;
constexpr int kPublicKeyBytes = 32;
constexpr int kCopyTries = 3;
constexpr unsigned long kCopyPauseMs = 200;

constexpr QFile::Permissions kPrivateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kInstalledFile = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                              QFile::ExeOther;

void updateLog(const QString& text)
{
    TLogFunc log(QStringLiteral("Update"));
    log.WriteLogLine(text);
}

bool isNewer(const QString& offered, const QString& installed)
{
    return TDM::VersionNumber(offered) > TDM::VersionNumber(installed);
}

QString installedVersion(int tag)
{
    return tag == 2 ? DM->DactyraVersion : tag == 1 ? DM->TabulonVersion : DM->ProgramVersion;
}

// Sleeps 10 ms between tests and keeps the window alive in between.
void waitUntilFinished(const TDownloadFile& download)
{
    while (!download.IsFinished()) {
        QThread::msleep(10);
        QCoreApplication::processEvents();
    }
}

// A start that never reached the transfer (no answer to the size request,
// no usable local file) reports an error and never finishes.
bool startFailed(const TDownloadFile& download)
{
    return !download.IsFinished() && !download.LastErrorText().isEmpty();
}

bool readWhole(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

QByteArray sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool verifyEd25519(const QByteArray& publicKey, const QByteArray& signature, const QByteArray& data)
{
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                reinterpret_cast<const unsigned char*>(publicKey.constData()),
                                                static_cast<size_t>(publicKey.size()));
    if (!key)
        return false;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    const bool good = context && EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, key) == 1 &&
                      EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature.constData()),
                                       static_cast<size_t>(signature.size()),
                                       reinterpret_cast<const unsigned char*>(data.constData()),
                                       static_cast<size_t>(data.size())) == 1;
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    return good;
}

// The configured key as its 32 raw bytes; the refusal text when there is none.
bool configuredKey(QByteArray& key, QString& refusal)
{
    const QByteArray text = DeploySettings::Value(QStringLiteral("Update"), QStringLiteral("PublicKey")).trimmed().toLatin1();
    if (text.isEmpty()) {
        refusal = kNoKey;
        return false;
    }
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != kPublicKeyBytes) {
        refusal = kBadKey;
        return false;
    }
    key = decoded.decoded;
    return true;
}

// Fetches a small file (manifest, signature) with a downloader of its own;
// empty when none came or it is larger than a manifest can be.
QByteArray fetchSmallFile(const QString& url, const QString& savedName)
{
    TDownloadFile download;
    download.SetUrl(url);
    download.SetFileName(savedName);
    download.StartDownload();
    if (startFailed(download))
        return {};
    waitUntilFinished(download);
    QByteArray bytes;
    const QString path = download.GetLocalPath();
    // A failed download wrote nothing: whatever lies at the path is not this one's.
    if (!download.LastErrorText().isEmpty() || path.isEmpty())
        return {};
    if (QFileInfo(path).size() > kManifestMaxBytes || !readWhole(path, bytes))
        bytes.clear();
    QFile::remove(path);
    return bytes;
}

// The signed manifest, with a version text that reads as a version.
bool parseManifest(const QByteArray& text, UpdateManifest& manifest)
{
    if (!ParseUpdateManifest(text, manifest))
        return false;
    bool versionRead = false;
    TDM::VersionNumber(manifest.version, &versionRead);
    return versionRead;
}

// The downloaded file's bytes and signed version once its manifest verifies
// and vouches for them; the refusal text otherwise.
bool verifiedBytes(const QString& moduleUrl, const QString& moduleName, const QString& installedVersion,
                   const QString& localPath, QByteArray& bytes, QString& version, QString& refusal)
{
    QByteArray key;
    if (!configuredKey(key, refusal))
        return false;
    const QString saved = QFileInfo(localPath).fileName();
    const QString manifestUrl = moduleUrl + QStringLiteral(".manifest");
    const QByteArray manifestText = fetchSmallFile(manifestUrl, saved + QStringLiteral(".manifest"));
    if (manifestText.isEmpty()) {
        refusal = kNoManifest;
        updateLog(moduleName + QStringLiteral(": no manifest at ") + manifestUrl);
        return false;
    }
    const QByteArray signature = fetchSmallFile(manifestUrl + QStringLiteral(".sig"), saved + QStringLiteral(".manifest.sig"));
    if (signature.isEmpty()) {
        refusal = kNoSignature;
        updateLog(moduleName + QStringLiteral(": no signature at ") + manifestUrl + QStringLiteral(".sig"));
        return false;
    }
    if (signature.size() != kSignatureBytes || !verifyEd25519(key, signature, manifestText)) {
        refusal = kBadSignature;
        updateLog(moduleName + QStringLiteral(": manifest signature refused"));
        return false;
    }
    // Only signed text is read as a manifest.
    UpdateManifest manifest;
    if (!parseManifest(manifestText, manifest)) {
        refusal = kBadManifest;
        updateLog(moduleName + QStringLiteral(": malformed manifest"));
        return false;
    }
    if (manifest.name != moduleName) {
        refusal = kOtherModule;
        updateLog(moduleName + QStringLiteral(": the manifest names ") + manifest.name);
        return false;
    }
    if (TDM::VersionNumber(manifest.version) < TDM::VersionNumber(installedVersion)) {
        refusal = kOlderVersion;
        updateLog(moduleName + QStringLiteral(": signed version ") + manifest.version +
                  QStringLiteral(" is older than the installed ") + installedVersion);
        return false;
    }
    // Read once: what is checked is what gets installed.
    if (!readWhole(localPath, bytes)) {
        refusal = kWrongDigest;
        updateLog(moduleName + QStringLiteral(": the download cannot be read"));
        return false;
    }
    const QByteArray digest = sha256Hex(bytes);
    if (digest != manifest.sha256) {
        refusal = kWrongDigest;
        updateLog(moduleName + QStringLiteral(": SHA-256 ") + QString::fromLatin1(digest) +
                  QStringLiteral(" is not the signed ") + QString::fromLatin1(manifest.sha256));
        return false;
    }
    version = manifest.version;
    updateLog(moduleName + QStringLiteral(": manifest verified, version ") + version + QStringLiteral(", SHA-256 ") +
              QString::fromLatin1(digest));
    return true;
}

// The private folder beside the target, on the target's file system so that
// a rename can swap the file in.
QString stagingFolder(const QString& targetPath)
{
    const QString folder = QFileInfo(targetPath).absolutePath() + QStringLiteral("/.update");
    const QFileInfo info(folder);
    if (info.isSymLink())
        return {};
    if (!info.exists() && !QDir().mkdir(folder, kPrivateFolder))
        return {};
    if (!QFileInfo(folder).isDir() || !QFile::setPermissions(folder, kPrivateFolder))
        return {};
    return folder;
}

// Writes the verified bytes into the staging folder and reads them back.
QString stageBytes(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".new");
    QString error;
    if (!TTargetFile::WriteWhole(path, bytes, error))
        return {};
    QByteArray written;
    if (!QFile::setPermissions(path, kInstalledFile) || !readWhole(path, written) ||
        sha256Hex(written) != sha256Hex(bytes)) {
        QFile::remove(path);
        return {};
    }
    return path;
}

}  // namespace

// One try: the staged file takes the target's name in one step, so the
// installed file stays whole until then and after any failure; nothing
// removes it first. The process keeps its mapping of a loaded library, whose
// file is only unlinked.
bool TLoginForm::SwapInStaged(const QString& staged, const QString& target)
{
    return std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(target).constData()) == 0;
}

std::function<bool(const QString&, const QStringList&)> TLoginForm::StartUpdateCopier =
    [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath());
    };

std::function<void()> TLoginForm::EndApplication = [] { QCoreApplication::exit(0); };

void TLoginForm::CheckVersion()
{
    JsonValue request = JsonValue::object();
    request.add("functitle", "checkversion");
    const JsonValue* reply = DM->CallPlatform(QStringLiteral("Interface_Common_Function_Portal"), QString(), &request);
    if (!reply)
        return;

    QString message;
    downloadBaseUrl = DM->ValueTextMsg(reply, 0, QStringLiteral("version_url"), message);
    if (downloadBaseUrl.isEmpty())
        downloadBaseUrl = DeploySettings::Value(QStringLiteral("Update"), QStringLiteral("BaseUrl"));
    serverProgramVersion = DM->ValueTextMsg(reply, 0, QStringLiteral("version_win32_v9"), message);
    if (isNewer(serverProgramVersion, DM->ProgramVersion))
        updateAvailable = true;
    serverDactyraVersion = DM->ValueTextMsg(reply, 0, QStringLiteral("version_dactyra"), message);
    if (isNewer(serverDactyraVersion, DM->DactyraVersion))
        updateAvailable = true;
    serverTabulonVersion = DM->ValueTextMsg(reply, 0, QStringLiteral("version_tabulon"), message);
    if (isNewer(serverTabulonVersion, DM->TabulonVersion))
        updateAvailable = true;
}

void TLoginForm::CheckVersion_TimerTimer()
{
    CheckVersion_Timer->stop();
    DownloadUpdates();
}

void TLoginForm::lbUpgradeClick()
{
    DownloadUpdates();
}

void TLoginForm::DownloadUpdates()
{
    if (!updateAvailable || updateRunning)
        return;
    updateRunning = true;
    CheckVersion_Timer->stop();
    lbUpgrade->hide();
    updateRefusal.clear();

    // Where the program runs from and its libraries load from, whatever the
    // current folder is.
    const QString folder = LibraryLoader::Folder();
    for (const UpdateModule& module : kModules) {
        const QString& offered = module.tag == 2   ? serverDactyraVersion
                                 : module.tag == 1 ? serverTabulonVersion
                                                   : serverProgramVersion;
        if (!isNewer(offered, installedVersion(module.tag)))
            continue;

        download.reset();
        download = std::make_unique<TDownloadFile>();
        // The downloader ends on its worker thread; the ending is recorded
        // there and handled here once the download has finished.
        struct Ending {
            bool complete = false;
            bool shortTransfer = false;
            int tag = 0;
            QString localPath, version, targetPath;
        };
        auto ending = std::make_shared<Ending>();
        download->SetOnStart([this](int sizeKb, const QString& text) { OnDownloadStart(sizeKb, text); });
        download->SetOnProgress([this](int receivedKb, const QString& text) { OnDownloadProgress(receivedKb, text); });
        download->SetOnMessage([this](const QString& text) { OnDownloadMessage(text); });
        download->SetOnFinished([ending] { ending->shortTransfer = true; });
        download->SetOnDownloaded([ending](int tag, const QString& localPath, const QString& version,
                                           const QString& targetPath) {
            ending->complete = true;
            ending->tag = tag;
            ending->localPath = localPath;
            ending->version = version;
            ending->targetPath = targetPath;
        });
        const QString caption = QString::fromUtf8(module.caption);
        download->SetCaption(caption);
        download->SetUrl(downloadBaseUrl + QString::fromLatin1(module.urlName));
        download->SetFileName(QString::fromLatin1(module.savedName));
        download->SetTargetPath(folder + QLatin1Char('/') + QString::fromLatin1(module.targetName));
        download->SetVersionText(offered);
        download->SetTag(module.tag);
        download->StartDownload();

        // A size request that fails is shown and the run goes on.
        if (startFailed(*download)) {
            const QString error = download->LastErrorText();
            updateLog(caption + QStringLiteral(": ") + error);
            plUpgrade->show();
            plUpgrade->raise();
            lbTitle->setText(caption + QStringLiteral("，") + error);
            continue;
        }
        waitUntilFinished(*download);

        if (ending->complete) {
            if (module.program)
                OnUpdateDownloaded(ending->tag, ending->localPath, ending->version, ending->targetPath);
            else
                OnModuleDownloaded(ending->tag, ending->localPath, ending->version, ending->targetPath);
        } else if (ending->shortTransfer) {
            OnDownloadFailed();
        }
    }
    updateRunning = false;
}

void TLoginForm::OnDownloadStart(int sizeKb, const QString& text)
{
    plUpgrade->show();
    plUpgrade->raise();
    lbTitle->setText(text);
    ProgressBar1->setRange(0, sizeKb);
    ProgressBar1->setValue(0);
}

void TLoginForm::OnDownloadProgress(int receivedKb, const QString& text)
{
    lbTitle->setText(text);
    ProgressBar1->setValue(receivedKb);
}

void TLoginForm::OnDownloadMessage(const QString& text)
{
    lbTitle->setText(text);
}

void TLoginForm::OnDownloadFailed()
{
    plUpgrade->show();
    plUpgrade->raise();
    lbTitle->clear();
    ProgressBar1->setValue(0);
    DialogService::ShowMessage(QStringLiteral("更新下载失败！"));
}

namespace {

// The verified bytes and signed version of a finished download, or the
// refusal shown on the panel (where it stays readable) and in a message box.
bool acceptDownload(TLoginForm& form, int tag, const QString& localPath, const QString& offeredVersion,
                    QByteArray& bytes, QString& version)
{
    const UpdateModule* module = moduleOfTag(tag);
    QString refusal = kNoManifest;
    if (module && verifiedBytes(form.downloadBaseUrl + QString::fromLatin1(module->urlName),
                                QString::fromLatin1(module->targetName), installedVersion(tag), localPath, bytes,
                                version, refusal)) {
        if (version != offeredVersion)
            updateLog(QString::fromLatin1(module->targetName) + QStringLiteral(": offered ") + offeredVersion +
                      QStringLiteral(", signed ") + version);
        return true;
    }
    form.updateRefusal = refusal;
    form.lbTitle->setText(refusal);
    DialogService::ShowMessage(refusal);
    return false;
}

}  // namespace

void TLoginForm::OnModuleDownloaded(int tag, const QString& localPath, const QString& offeredVersion,
                                    const QString& targetPath)
{
    if (!localPath.isEmpty()) {
        QByteArray bytes;
        QString version;
        if (!acceptDownload(*this, tag, localPath, offeredVersion, bytes, version))
            return;
        lbTitle->setText(QStringLiteral("正在更新") + targetPath);
        const QString folder = stagingFolder(targetPath);
        const QString staged = folder.isEmpty() ? QString() : stageBytes(folder, QFileInfo(targetPath).fileName(), bytes);
        bool installed = false;
        for (int attempt = 0; !staged.isEmpty() && attempt < kCopyTries && !installed; ++attempt) {
            installed = SwapInStaged(staged, targetPath);
            if (!installed)
                QThread::msleep(kCopyPauseMs);
        }
        if (installed)
            RecordModuleVersion(tag, version);
        else
            updateLog(targetPath + QStringLiteral(" was not replaced"));
        if (!staged.isEmpty())
            QFile::remove(staged);
    }
    plUpgrade->hide();
}

void TLoginForm::OnUpdateDownloaded(int tag, const QString& localPath, const QString& offeredVersion,
                                    const QString& targetPath)
{
    if (localPath.isEmpty())
        return;
    QByteArray bytes;
    QString version;
    if (!acceptDownload(*this, tag, localPath, offeredVersion, bytes, version))
        return;

    // The update and the copier lie beside the installed program.
    const QString name = QFileInfo(targetPath).fileName();
    const QString folder = QFileInfo(targetPath).absolutePath();
    const QString updateName = QStringLiteral("Update_") + name;
    const QString updatePath = folder + QLatin1Char('/') + updateName;

    // An earlier update file is replaced only by a whole new one.
    const QString staging = stagingFolder(updatePath);
    const QString staged = staging.isEmpty() ? QString() : stageBytes(staging, updateName, bytes);
    bool placed = false;
    for (int attempt = 0; attempt < kCopyTries; ++attempt) {
        if (!staged.isEmpty() && SwapInStaged(staged, updatePath)) {
            lbTitle->setText(QStringLiteral("成功拷贝：") + updatePath);
            RecordModuleVersion(0, version);
            placed = true;
            break;
        }
        lbTitle->setText(QStringLiteral("拷贝失败：") + updatePath);
        QThread::msleep(kCopyPauseMs);
    }
    if (!staged.isEmpty())
        QFile::remove(staged);

    // Without the update in place the copier would do nothing and the client
    // would end for nothing.
    if (!placed)
        return;
    const QString copier = folder + QStringLiteral("/Swapling");
    if (!StartUpdateCopier(copier, {name, QString::number(QCoreApplication::applicationPid())})) {
        updateLog(QStringLiteral("the update copier did not start: ") + copier);
        return;
    }
    EndApplication();
}

void TLoginForm::RecordModuleVersion(int tag, const QString& version)
{
    switch (tag) {
    case 0:
        DM->ProgramVersion = version;
        break;
    case 1:
        DM->TabulonVersion = version;
        DM->SaveVersionInfo();
        break;
    case 2:
        DM->DactyraVersion = version;
        DM->SaveVersionInfo();
        break;
    default:
        break;
    }
}
