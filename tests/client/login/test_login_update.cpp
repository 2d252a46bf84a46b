// The login window's version check and module update against the stand-in:
// real downloads over loopback, real files in a temporary current folder,
// signatures made with a key pair generated here.
#include "ULogin.h"

#include "DataModuleTestSupport.h"
#include "DialogService.h"
#include "IniFile.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <openssl/evp.h>

#include <functional>
#include <optional>
#include <vector>

using devserver::FileReply;
using devserver::Reply;
using devserver::Role;

namespace {

constexpr int RunBoundMs = 30000;
const QString kInstalled = QStringLiteral("1.1.2016.0401");
const QString kProgram = QStringLiteral("9.0.2024.0401");
const QString kNewer = QStringLiteral("1.1.2016.0402");
const QString kNewerProgram = QStringLiteral("9.0.2024.0402");
const QString kProgramName = QStringLiteral("Quorvane_Meetharbor_V9");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::string pattern(std::size_t size, int seed)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 13 + i / 97 + static_cast<std::size_t>(seed)) & 0xff);
    return bytes;
}

// An Ed25519 key pair made for one test.
class SigningKey {
public:
    SigningKey() : key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {}
    ~SigningKey() { EVP_PKEY_free(key); }
    SigningKey(const SigningKey&) = delete;
    SigningKey& operator=(const SigningKey&) = delete;

    QString publicKeyBase64() const
    {
        unsigned char raw[32];
        size_t size = sizeof raw;
        EXPECT_EQ(EVP_PKEY_get_raw_public_key(key, raw, &size), 1);
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(raw), static_cast<int>(size)).toBase64());
    }

    std::string sign(const std::string& data) const
    {
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        unsigned char signature[64];
        size_t size = sizeof signature;
        const bool good = EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key) == 1 &&
                          EVP_DigestSign(context, signature, &size, reinterpret_cast<const unsigned char*>(data.data()),
                                         data.size()) == 1;
        EVP_MD_CTX_free(context);
        EXPECT_TRUE(good);
        return std::string(reinterpret_cast<const char*>(signature), size);
    }

private:
    EVP_PKEY* key;
};

class LoginUpdateTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        if (HasFatalFailure())
            return;
        DeploySettings::Override("Update", "PublicKey", key.publicKeyBase64());
        DeploySettings::Override("Update", "BaseUrl", baseUrl());
        DialogService::ClearShownTexts();
        savedStart = TLoginForm::StartUpdateCopier;
        savedEnd = TLoginForm::EndApplication;
        TLoginForm::StartUpdateCopier = [this](const QString& program, const QStringList& arguments) {
            copierStarts.push_back({program, arguments});
            return true;
        };
        TLoginForm::EndApplication = [this] { ++endCalls; };
        writeFile(filePath("VersionInfo.ini"), "[Versions]\r\nDactyraVersion=1.1.2016.0401\r\n"
                                               "TabulonVersion=1.1.2016.0401\r\n");
        dm->DactyraVersion = dm->TabulonVersion = kInstalled;
        dm->SavedVersions[0] = dm->SavedVersions[1] = kInstalled;
        writeFile(filePath("libDactyra.so"), "old fingerprint library");
        writeFile(filePath("libTabulon.so"), "old report library");
        form = std::make_unique<TLoginForm>();
    }

    void TearDown() override
    {
        form.reset();
        TLoginForm::StartUpdateCopier = savedStart;
        TLoginForm::EndApplication = savedEnd;
        DialogService::ClearShownTexts();
        DataModuleTest::TearDown();
    }

    QString baseUrl() const
    {
        return QStringLiteral("http://127.0.0.1:") + portText(Role::Central) + QStringLiteral("/downloadfiles");
    }

    // The platform's answer to "checkversion"; a missing value leaves its key out.
    void offer(std::optional<std::string> program, std::optional<std::string> dactyra,
               std::optional<std::string> tabulon, std::optional<std::string> url = std::nullopt)
    {
        JsonValue row = JsonValue::object();
        row.add("version_url", JsonValue::string(url.value_or(baseUrl().toStdString())));
        if (program)
            row.add("version_win32_v9", JsonValue::string(*program));
        if (dactyra)
            row.add("version_dactyra", JsonValue::string(*dactyra));
        if (tabulon)
            row.add("version_tabulon", JsonValue::string(*tabulon));
        JsonValue rows = JsonValue::array();
        rows.append(std::move(row));
        server().answer(Role::Central, "Interface_Common_Function_Portal", Reply::rows(std::move(rows), 8),
                        "checkversion");
    }

    void serve(const std::string& name, const std::string& bytes)
    {
        serve(name, bytes, key.sign(bytes));
    }

    void serve(const std::string& name, const std::string& bytes, std::optional<std::string> signature)
    {
        server().serveFile(Role::Central, "/downloadfiles/" + name, FileReply::bytes(bytes));
        server().serveFile(Role::Central, "/downloadfiles/" + name + ".sig",
                           signature ? FileReply::bytes(*signature) : FileReply::page(404, "<html>no</html>"));
    }

    // The paths of the file GETs, in order.
    std::vector<std::string> fileGets()
    {
        std::vector<std::string> paths;
        for (const auto& r : server().requests())
            if (r.method.empty() && r.httpMethod == "GET")
                paths.push_back(r.rawPath);
        return paths;
    }

    QString iniVersion(const char* key) const
    {
        return TIniFile(filePath("VersionInfo.ini")).ReadString("Versions", QString::fromLatin1(key));
    }

    // Shows the window (which checks the versions) and clicks the offer.
    void showAndUpgrade()
    {
        form->show();
        ASSERT_TRUE(form->lbUpgrade->isVisible());
        QTest::mouseClick(form->lbUpgrade, Qt::LeftButton);
    }

    struct CopierStart {
        QString program;
        QStringList arguments;
    };

    SigningKey key;
    std::unique_ptr<TLoginForm> form;
    std::vector<CopierStart> copierStarts;
    int endCalls = 0;
    std::function<bool(const QString&, const QStringList&)> savedStart;
    std::function<void()> savedEnd;
};

TEST_F(LoginUpdateTest, VersionTableDecidesTheOffer)
{
    using V = std::optional<std::string>;
    struct Case {
        const char* what;
        V program, dactyra, tabulon;
        bool offered;
    };
    const Case cases[] = {
        {"all equal", "9.0.2024.0401", "1.1.2016.0401", "1.1.2016.0401", false},
        {"equal but for leading zeros", "09.00.2024.401", "1.01.2016.0401", "01.1.02016.401", false},
        {"empty versions", "", "", "", false},
        {"keys missing", std::nullopt, std::nullopt, std::nullopt, false},
        {"older offered", "9.0.2024.0400", "1.1.2015.0401", "1.0", false},
        {"program newer", "9.0.2024.0402", "1.1.2016.0401", "1.1.2016.0401", true},
        {"fingerprint library newer", "9.0.2024.0401", "1.2", "1.1.2016.0401", true},
        {"report library newer", "9.0.2024.0401", "1.1.2016.0401", "1.1.2016.0402", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offer(c.program, c.dactyra, c.tabulon);
        TLoginForm window;
        window.show();
        EXPECT_EQ(window.updateAvailable, c.offered);
        EXPECT_EQ(window.lbUpgrade->isVisible(), c.offered);
        EXPECT_EQ(window.CheckVersion_Timer->isActive(), c.offered);
        EXPECT_EQ(window.downloadBaseUrl, baseUrl());
        EXPECT_EQ(window.serverTabulonVersion.toStdString(), c.tabulon.value_or(""));
        if (!c.offered) {
            window.DownloadUpdates();
            EXPECT_TRUE(fileGets().empty());
        }
        window.hide();
        EXPECT_FALSE(window.CheckVersion_Timer->isActive());
    }
}

TEST_F(LoginUpdateTest, EmptyAddressTakesTheSettingAndNoAnswerChangesNothing)
{
    DeploySettings::Override("Update", "BaseUrl", "http://downloads.example/downloadfiles");
    offer("", "", kNewer.toStdString(), "");
    form->CheckVersion();
    EXPECT_EQ(form->downloadBaseUrl, QStringLiteral("http://downloads.example/downloadfiles"));
    EXPECT_TRUE(form->updateAvailable);

    TLoginForm window;
    server().clearScript();
    server().answer(Role::Central, "Interface_Common_Function_Portal", Reply::error(-1, "失败"), "checkversion");
    window.CheckVersion();
    EXPECT_FALSE(window.updateAvailable);
    EXPECT_TRUE(window.downloadBaseUrl.isEmpty());
    EXPECT_EQ(window.serverTabulonVersion, QStringLiteral("1.1.2016.0101"));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(LoginUpdateTest, OnlyTheReportLibraryNewerIsInstalledByteForByte)
{
    const std::string library = pattern(300 * 1024 + 17, 1);
    serve("libTabulon.so", library);
    offer(kProgram.toStdString(), kInstalled.toStdString(), kNewer.toStdString());
    // As a loaded library is mapped: the swap must leave the mapped bytes alone.
    QFile loaded(filePath("libTabulon.so"));
    ASSERT_TRUE(loaded.open(QIODevice::ReadOnly));
    const QByteArray oldBytes = loaded.readAll();
    const uchar* mapped = loaded.map(0, oldBytes.size());
    ASSERT_NE(mapped, nullptr);

    showAndUpgrade();

    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(mapped), oldBytes.size()), oldBytes);
    EXPECT_EQ(fileGets(), (std::vector<std::string>{"/downloadfiles/libTabulon.so", "/downloadfiles/libTabulon.so.sig"}));
    EXPECT_EQ(readAll(filePath("libTabulon.so")).toStdString(), library);
    EXPECT_EQ(readAll(filePath("libDactyra.so")), QByteArray("old fingerprint library"));
    EXPECT_EQ(dm->TabulonVersion, kNewer);
    EXPECT_EQ(iniVersion("TabulonVersion"), kNewer);
    EXPECT_EQ(dm->DactyraVersion, kInstalled);
    EXPECT_FALSE(form->plUpgrade->isVisible());
    EXPECT_FALSE(form->lbUpgrade->isVisible());
    EXPECT_FALSE(form->CheckVersion_Timer->isActive());
    EXPECT_EQ(form->lbTitle->text(), QStringLiteral("正在更新") + filePath("libTabulon.so"));
    EXPECT_EQ(form->ProgressBar1->maximum(), 300);
    EXPECT_TRUE(form->updateRefusal.isEmpty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_TRUE(copierStarts.empty());
    EXPECT_EQ(endCalls, 0);

    // The staging folder is private and keeps nothing behind.
    const QFileInfo staging(filePath(".update"));
    EXPECT_TRUE(staging.isDir());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    EXPECT_FALSE(staging.permissions() & others);
    EXPECT_TRUE(staging.permissions().testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_TRUE(QDir(staging.filePath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());

    // The next showing offers nothing: the new version is recorded.
    form->hide();
    TLoginForm next;
    next.show();
    EXPECT_FALSE(next.updateAvailable);
}

TEST_F(LoginUpdateTest, RefusedUpdatesReplaceNothing)
{
    const std::string library = pattern(40 * 1024, 2);
    struct Case {
        const char* what;
        std::function<void()> prepare;
        QString message;
        bool refusal;  // a refusal of the install, not a failed download
    };
    const Case cases[] = {
        {"signature of other bytes",
         [&] { serve("libTabulon.so", library, key.sign(library + "x")); },
         QStringLiteral("更新文件签名校验失败，已拒绝安装！"), true},
        {"signature of another key",
         [&] {
             SigningKey other;
             serve("libTabulon.so", library, other.sign(library));
         },
         QStringLiteral("更新文件签名校验失败，已拒绝安装！"), true},
        {"short signature",
         [&] { serve("libTabulon.so", library, key.sign(library).substr(0, 63)); },
         QStringLiteral("更新文件签名校验失败，已拒绝安装！"), true},
        {"signature as Base64 text",
         [&] {
             serve("libTabulon.so", library,
                     QByteArray::fromStdString(key.sign(library)).toBase64().toStdString());
         },
         QStringLiteral("更新文件签名校验失败，已拒绝安装！"), true},
        {"no signature", [&] { serve("libTabulon.so", library, std::nullopt); },
         QStringLiteral("更新文件签名缺失，已拒绝安装！"), true},
        {"no key",
         [&] {
             serve("libTabulon.so", library);
             DeploySettings::Override("Update", "PublicKey", "");
         },
         QStringLiteral("未配置更新签名公钥，无法安装更新！"), true},
        {"key of the wrong size",
         [&] {
             serve("libTabulon.so", library);
             DeploySettings::Override("Update", "PublicKey", QByteArray(31, 'k').toBase64());
         },
         QStringLiteral("更新签名公钥无效，无法安装更新！"), true},
        {"truncated body with a consistent length",
         [&] {
             serve("libTabulon.so", library.substr(0, library.size() / 2), key.sign(library));
         },
         QStringLiteral("更新文件签名校验失败，已拒绝安装！"), true},
        {"transfer cut short",
         [&] {
             serve("libTabulon.so", library);
             FileReply cut = FileReply::bytes(library.substr(0, library.size() - 100));
             cut.announcedLength = library.size();
             server().serveFile(Role::Central, "/downloadfiles/libTabulon.so", cut);
         },
         QStringLiteral("更新下载失败！"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogService::ClearShownTexts();
        DeploySettings::Override("Update", "PublicKey", key.publicKeyBase64());
        c.prepare();
        offer(kProgram.toStdString(), kInstalled.toStdString(), kNewer.toStdString());
        TLoginForm window;
        window.show();
        QTest::mouseClick(window.lbUpgrade, Qt::LeftButton);

        EXPECT_EQ(readAll(filePath("libTabulon.so")), QByteArray("old report library"));
        EXPECT_EQ(dm->TabulonVersion, kInstalled);
        EXPECT_EQ(iniVersion("TabulonVersion"), kInstalled);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{c.message});
        EXPECT_EQ(window.updateRefusal, c.refusal ? c.message : QString());
        EXPECT_EQ(window.lbTitle->text(), c.refusal ? c.message : QString());
        EXPECT_TRUE(window.plUpgrade->isVisible());
        EXPECT_FALSE(QFile::exists(filePath(".update/libTabulon.so.new")));
    }
}

TEST_F(LoginUpdateTest, AllThreeNewerRunInOrderAndHandOverToTheCopier)
{
    const std::string fingerprint = pattern(5000, 3);
    const std::string report = pattern(7000, 4);
    const std::string program = pattern(9000, 5);
    serve("libDactyra.so", fingerprint);
    serve("libTabulon.so", report);
    serve(kProgramName.toStdString(), program);
    offer(kNewerProgram.toStdString(), kNewer.toStdString(), kNewer.toStdString());

    form->show();
    ASSERT_TRUE(form->CheckVersion_Timer->isActive());
    // The automatic start after the wait, without waiting the full minute.
    form->CheckVersion_Timer->start(1);
    ASSERT_TRUE(waitUntil([&] { return endCalls > 0; }, RunBoundMs));

    EXPECT_EQ(fileGets(), (std::vector<std::string>{
                              "/downloadfiles/libDactyra.so", "/downloadfiles/libDactyra.so.sig",
                              "/downloadfiles/libTabulon.so", "/downloadfiles/libTabulon.so.sig",
                              "/downloadfiles/Quorvane_Meetharbor_V9", "/downloadfiles/Quorvane_Meetharbor_V9.sig"}));
    EXPECT_EQ(readAll(filePath("libDactyra.so")).toStdString(), fingerprint);
    EXPECT_EQ(readAll(filePath("libTabulon.so")).toStdString(), report);
    EXPECT_EQ(dm->DactyraVersion, kNewer);
    EXPECT_EQ(iniVersion("DactyraVersion"), kNewer);
    EXPECT_EQ(dm->ProgramVersion, kNewerProgram);
    // The fingerprint library arrives in the Documents folder under the older name.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(readAll(QDir(documents).filePath("libWhorlex.so")).toStdString(), fingerprint);

    const QString update = filePath("Update_" + kProgramName);
    EXPECT_EQ(readAll(update).toStdString(), program);
    EXPECT_TRUE(QFileInfo(update).permissions() & QFile::ExeOwner);
    EXPECT_EQ(form->lbTitle->text(), QStringLiteral("成功拷贝：") + update);
    ASSERT_EQ(copierStarts.size(), 1u);
    EXPECT_EQ(copierStarts[0].program, filePath("Swapling"));
    EXPECT_EQ(copierStarts[0].arguments,
              (QStringList{kProgramName, QString::number(QCoreApplication::applicationPid())}));
    EXPECT_EQ(endCalls, 1);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(LoginUpdateTest, RefusedProgramNeitherStartsTheCopierNorEnds)
{
    const std::string program = pattern(9000, 6);
    writeFile(filePath("Update_" + kProgramName), "stale update");
    serve(kProgramName.toStdString(), program, key.sign(program + "!"));
    offer(kNewerProgram.toStdString(), kInstalled.toStdString(), kInstalled.toStdString());

    showAndUpgrade();

    EXPECT_EQ(DialogService::ShownTexts(), QStringList{QStringLiteral("更新文件签名校验失败，已拒绝安装！")});
    EXPECT_EQ(readAll(filePath("Update_" + kProgramName)), QByteArray("stale update"));
    EXPECT_EQ(dm->ProgramVersion, kProgram);
    EXPECT_TRUE(copierStarts.empty());
    EXPECT_EQ(endCalls, 0);
}

TEST_F(LoginUpdateTest, FailedLibraryDownloadDoesNotStopTheNextModule)
{
    struct Case {
        const char* what;
        FileReply fingerprint;
        QString message;  // shown in a box; "" when the title shows the error
    };
    FileReply headDropped = FileReply::bytes(pattern(2000, 7));
    headDropped.head = FileReply::Head::Drop;
    const Case cases[] = {
        {"file not on the server", FileReply::page(404, "<html>missing</html>"), QStringLiteral("更新下载失败！")},
        {"size request unanswered", headDropped, QString()},
    };
    const std::string report = pattern(3000, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogService::ClearShownTexts();
        server().serveFile(Role::Central, "/downloadfiles/libDactyra.so", c.fingerprint);
        serve("libTabulon.so", report);
        offer(kProgram.toStdString(), kNewer.toStdString(), kNewer.toStdString());
        TLoginForm window;
        window.show();
        QTest::mouseClick(window.lbUpgrade, Qt::LeftButton);

        EXPECT_EQ(readAll(filePath("libDactyra.so")), QByteArray("old fingerprint library"));
        EXPECT_EQ(dm->DactyraVersion, kInstalled);
        EXPECT_EQ(readAll(filePath("libTabulon.so")).toStdString(), report);
        EXPECT_EQ(dm->TabulonVersion, kNewer);
        EXPECT_EQ(DialogService::ShownTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_FALSE(window.plUpgrade->isVisible());

        // Back to the old report library for the next row.
        writeFile(filePath("libTabulon.so"), "old report library");
        dm->TabulonVersion = kInstalled;
    }
}

TEST_F(LoginUpdateTest, LibraryThatCannotBeSwappedKeepsTheOldFile)
{
    // A directory where the old file must go aside blocks every try.
    ASSERT_TRUE(QDir().mkpath(filePath(".update/libTabulon.so.old/keep")));
    serve("libTabulon.so", pattern(4000, 9));
    offer(kProgram.toStdString(), kInstalled.toStdString(), kNewer.toStdString());

    showAndUpgrade();

    EXPECT_EQ(readAll(filePath("libTabulon.so")), QByteArray("old report library"));
    EXPECT_EQ(dm->TabulonVersion, kInstalled);
    EXPECT_EQ(iniVersion("TabulonVersion"), kInstalled);
    EXPECT_FALSE(form->plUpgrade->isVisible());
    EXPECT_FALSE(QFile::exists(filePath(".update/libTabulon.so.new")));
    // The offer stands for the next showing.
    form->hide();
    TLoginForm next;
    next.show();
    EXPECT_TRUE(next.updateAvailable);
}

}  // namespace
