// The login window's version check and module update against the stand-in:
// real downloads over loopback, real files in a program folder apart from the
// temporary current folder, manifests signed with a key pair generated here.
#include "ULogin.h"

#include "DataModuleTestSupport.h"
#include "DialogService.h"
#include "IniFile.h"
#include "LibraryLoader.h"
#include "WaitUntil.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <openssl/evp.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <vector>

using devserver::FileReply;
using devserver::Reply;
using devserver::Role;

namespace {

// Upper bound for the one wait in this suite that is not driven by a click. The clicks return
// after the update has run, so the tests that click can check the results on the next line without
// waiting.
constexpr int RunBoundMs = 30000;
// The four versions are picked for comparison: the newer ones differ from the installed ones by
// one step in the last field. kInstalled must match the text SetUp writes to VersionInfo.ini. The
// fixture does not set dm->ProgramVersion, so kProgram must equal what that field holds after the
// base SetUp, or every offer of kProgram would read as a different version.
const QString kInstalled = QStringLiteral("1.1.2016.0401");
const QString kProgram = QStringLiteral("9.0.2024.0401");
const QString kNewer = QStringLiteral("1.1.2016.0402");
const QString kNewerProgram = QStringLiteral("9.0.2024.0402");
// Serves both as the file name on the server and, behind the prefix "Update_", as the name of the
// installed update. Two lists further down spell it out as a literal, so a change here has to be
// made there too.
const QString kProgramName = QStringLiteral("Quorvane_Meetharbor_V9");

// Returns an empty array for a file that cannot be opened, so a missing file and an empty one look
// the same. The comparisons therefore use non-empty contents, where a missing file fails the
// check.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the file or cuts an existing one to the new bytes. The ASSERT macros need a void
// function and leave just this helper: after a failure here the caller still runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Gives 64 lower-case hex digits. The manifest test makes its upper-case variant from this, so the
// case of the result matters there.
std::string sha256Hex(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

// Builds the plain form of a manifest: three key=value lines in the order name, version, sha256,
// each closed by a line feed. The digest is taken from the bytes passed in, so handing over other
// bytes than those served yields a manifest that does not fit its module.
std::string manifestOf(const std::string& name, const std::string& version, const std::string& bytes)
{
    return "name=" + name + "\nversion=" + version + "\nsha256=" + sha256Hex(bytes) + "\n";
}

// Repeatable bytes that need no stored file. With seed 1, byte 0 is 1, byte 1 is 14 and byte 97 is
// (1261 + 1 + 1) & 0xff = 239. Without the i / 97 term the sequence would repeat every 256 bytes,
// and 4096-byte pieces written in the wrong order would still compare equal. Different seeds keep
// the modules of one test apart.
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
    // The object owns the key and frees it in the destructor, so a copy would free the same key
    // twice.
    SigningKey(const SigningKey&) = delete;
    SigningKey& operator=(const SigningKey&) = delete;

    // Returns the form the "PublicKey" setting takes: Base64 of the raw 32 bytes, without any
    // ASN.1 wrapping. The size argument carries the buffer's capacity in and the written length
    // out.
    QString publicKeyBase64() const
    {
        unsigned char raw[32];
        size_t size = sizeof raw;
        EXPECT_EQ(EVP_PKEY_get_raw_public_key(key, raw, &size), 1);
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(raw), static_cast<int>(size)).toBase64());
    }

    // Returns the raw 64-byte signature, not text. Ed25519 does its own hashing and signs in one
    // call, which is why the digest arguments are null and EVP_DigestSign gets the whole message
    // rather than pieces through an update call.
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

// A folder that refuses new names and renames while this lives: read-only
// for a user, immutable for root, whom permission bits do not stop (where
// the file system lets root set that). Refuses() says whether it does.
class RefusingFolder {
public:
    // Picks the means by the effective user, then tests the outcome instead of trusting it: the
    // folder counts as refusing when the change was accepted and a new file still cannot be
    // created in it.
    explicit RefusingFolder(const QString& path) : path(path)
    {
        if (::geteuid() != 0)
            readOnly = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        else
            immutable = setImmutable(true);
        // The probe must come after the change of mode. If neither change took effect, the &&
        // stops before the open and no probe file is made; if the open succeeds, the file is
        // removed again so that it does not turn up in the folder.
        QFile probe(QDir(path).filePath(".probe"));
        refuses = (readOnly || immutable) && !probe.open(QIODevice::WriteOnly);
        if (probe.isOpen())
            probe.remove();
    }

    // Undoes just the change that was made, so the folder can be written and cleaned up again. For
    // a user it sets read, write and execute for the owner; the bits the folder had before are not
    // kept.
    ~RefusingFolder()
    {
        if (readOnly)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (immutable)
            setImmutable(false);
    }

    RefusingFolder(const RefusingFolder&) = delete;
    RefusingFolder& operator=(const RefusingFolder&) = delete;

    bool Refuses() const { return refuses; }

private:
    // Reads the flags, changes one bit and writes them back, so the folder's other flags stay as
    // they are. If the read fails, the && skips the write, which would otherwise store flags built
    // from 0. False means the folder could not be opened or the file system or the user's rights
    // do not allow the flag.
    bool setImmutable(bool on) const
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        set = set && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return set;
    }

    QString path;
    // These two record which change took effect and so what the destructor has to undo; refuses
    // holds the probe's outcome and is what the tests ask for.
    bool readOnly = false;
    bool immutable = false;
    bool refuses = false;
};

// Joins the login window to a program folder, an INI file and a file server that the tests
// control. A test usually calls serve() for the files, offer() for the versions, then shows a
// window and clicks its upgrade label. The hooks for starting the copier and ending the
// application are static members of TLoginForm, so they are replaced here and put back in
// TearDown; the replacements record their calls and let the test process live on.
class LoginUpdateTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone. Without this check
        // the lines below would go on with a data module or server that may not be there.
        if (HasFatalFailure())
            return;
        DeploySettings::Override("Update", "PublicKey", key.publicKeyBase64());
        DeploySettings::Override("Update", "BaseUrl", baseUrl());
        // The program folder is not the current folder.
        ASSERT_TRUE(QDir(folder.path()).mkdir("program"));
        LibraryLoader::UseFolder(filePath("program"));
        DialogService::ClearShownTexts();
        // The hooks outlive the test because they are static, while the lambdas below capture
        // this. They must be put back before the fixture is destroyed.
        savedStart = TLoginForm::StartUpdateCopier;
        savedEnd = TLoginForm::EndApplication;
        TLoginForm::StartUpdateCopier = [this](const QString& program, const QStringList& arguments) {
            copierStarts.push_back({program, arguments});
            // Reports the copier as started, which lets the window go on to end the application.
            // The program and its arguments are kept for the checks.
            return true;
        };
        TLoginForm::EndApplication = [this] { ++endCalls; };
        // The installed versions stand in the INI file and in the data module. The tests check
        // both places after an update, so both have to start from the same value.
        writeFile(filePath("VersionInfo.ini"), "[Versions]\r\nDactyraVersion=1.1.2016.0401\r\n"
                                               "TabulonVersion=1.1.2016.0401\r\n");
        dm->DactyraVersion = dm->TabulonVersion = kInstalled;
        dm->SavedVersions[0] = dm->SavedVersions[1] = kInstalled;
        writeFile(programPath("libDactyra.so"), "old fingerprint library");
        writeFile(programPath("libTabulon.so"), "old report library");
        // Created last, when the settings, the hooks, the versions and the old files are in place.
        form = std::make_unique<TLoginForm>();
    }

    void TearDown() override
    {
        // The window goes first, while the hooks, the data module and the server it may use still
        // exist; the base class tears those down last.
        form.reset();
        TLoginForm::StartUpdateCopier = savedStart;
        TLoginForm::EndApplication = savedEnd;
        LibraryLoader::UseFolder(QString());
        DialogService::ClearShownTexts();
        DataModuleTest::TearDown();
    }

    QString programPath(const QString& name) const { return QDir(filePath("program")).filePath(name); }

    // An empty name gives the Documents folder itself, which one test uses to create it.
    static QString documentsPath(const QString& name)
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name);
    }
    // Where the downloads go: the client's own folder in Documents.
    static QString downloadPath(const QString& name) { return documentsPath("myDocument/" + name); }

    // Nothing of an update lands in the current folder.
    void expectCurrentFolderUntouched() const
    {
        // The names an update writes in the program folder. VersionInfo.ini is left out because
        // SetUp puts it in the current folder itself. The names are relative to filePath(), the
        // parent of "program", so a path built from the current folder instead of the program
        // folder shows up here.
        for (const char* name : {"libTabulon.so", "libDactyra.so", ".update", "Update_Quorvane_Meetharbor_V9"})
            EXPECT_FALSE(QFileInfo::exists(filePath(name))) << name;
    }

    // Built on each call because the server's port is known at run time. The path must match the
    // prefix under which serve() registers its files.
    QString baseUrl() const
    {
        return QStringLiteral("http://127.0.0.1:") + portText(Role::Central) + QStringLiteral("/downloadfiles");
    }

    // The platform's answer to "checkversion"; a missing value leaves its key out.
    void offer(std::optional<std::string> program, std::optional<std::string> dactyra,
               std::optional<std::string> tabulon, std::optional<std::string> url = std::nullopt)
    {
        // Answers with a single row. For each version there are three cases: a value, an empty
        // string, which is sent as an empty value, and nullopt, which omits the key. The address
        // differs: nullopt means the server's own address, while "" is sent as it is and makes the
        // window fall back on its setting.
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

    // The module with its signed manifest.
    void serve(const std::string& name, const std::string& bytes, const std::string& version)
    {
        // The normal case: a manifest that fits the bytes, signed with the key whose public half
        // SetUp put in the settings. The signature covers the manifest text, and the module is
        // covered through the digest inside it.
        const std::string manifest = manifestOf(name, version, bytes);
        serve(name, bytes, manifest, key.sign(manifest));
    }

    // A missing manifest or signature answers 404.
    void serve(const std::string& name, const std::string& bytes, std::optional<std::string> manifest,
               std::optional<std::string> signature)
    {
        // The 404 carries a body, so a client that looked at the content and not at the status
        // would take the page for a manifest or signature.
        const auto fileOrMissing = [](const std::optional<std::string>& body) {
            return body ? FileReply::bytes(*body) : FileReply::page(404, "<html>no</html>");
        };
        // The module itself is served in every case. Some tests call serve() and then serveFile()
        // for one of these paths, and count on the later reply replacing the earlier one.
        server().serveFile(Role::Central, "/downloadfiles/" + name, FileReply::bytes(bytes));
        server().serveFile(Role::Central, "/downloadfiles/" + name + ".manifest", fileOrMissing(manifest));
        server().serveFile(Role::Central, "/downloadfiles/" + name + ".manifest.sig", fileOrMissing(signature));
    }

    // The paths of the file GETs, in order.
    std::vector<std::string> fileGets()
    {
        // Leaves out calls that name a method, such as the version check, and requests other than
        // GET. The list grows over the whole test, so in a loop it also holds the files fetched by
        // earlier rows.
        std::vector<std::string> paths;
        for (const auto& r : server().requests())
            if (r.method.empty() && r.httpMethod == "GET")
                paths.push_back(r.rawPath);
        return paths;
    }

    // Opens the file anew on each call, so it shows what was saved to disk and not what the data
    // module holds in memory.
    QString iniVersion(const char* key) const
    {
        return TIniFile(filePath("VersionInfo.ini")).ReadString("Versions", QString::fromLatin1(key));
    }

    // Shows the window (which checks the versions) and clicks the offer.
    void showAndUpgrade()
    {
        // The version check has to be finished when show() returns, since the label is looked at
        // straight away. A failed assertion leaves just this helper, before the click.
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
    // The fields are compared as numbers from the left. "1.2" beats "1.1.2016.0401" at the second
    // field, 2 against 1, and "1.0" loses there; "09.00.2024.401" equals "9.0.2024.0401". An empty
    // or missing version makes no offer, and one newer module out of three is enough for one.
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
        // A new window for each row, so that no result of the row before is left in its fields.
        // The answer must be in place first, because showing the window asks for it.
        TLoginForm window;
        window.show();
        EXPECT_EQ(window.updateAvailable, c.offered);
        EXPECT_EQ(window.lbUpgrade->isVisible(), c.offered);
        EXPECT_EQ(window.CheckVersion_Timer->isActive(), c.offered);
        EXPECT_EQ(window.downloadBaseUrl, baseUrl());
        EXPECT_EQ(window.serverTabulonVersion.toStdString(), c.tabulon.value_or(""));
        if (!c.offered) {
            // Calls the download directly, past the hidden label, to show that it fetches nothing
            // without a newer version. No row before this one has downloaded either, so the list
            // must be empty as a whole.
            window.DownloadUpdates();
            EXPECT_TRUE(fileGets().empty());
        }
        // Hiding must stop the timer, which would otherwise start an update from a window that is
        // no longer shown.
        window.hide();
        EXPECT_FALSE(window.CheckVersion_Timer->isActive());
    }
}

TEST_F(LoginUpdateTest, EmptyAddressTakesTheSettingAndNoAnswerChangesNothing)
{
    // The form was built in SetUp under another setting, so the result below shows that the
    // setting is read at the check and not at construction. Nothing is fetched from this address:
    // the test stops after the check.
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
    // The value a fresh window keeps when the check fails. It lies below the installed
    // 1.1.2016.0401, since 101 is less than 401, and so leads to no offer. The failure is not
    // shown to the user either.
    EXPECT_EQ(window.serverTabulonVersion, QStringLiteral("1.1.2016.0101"));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(LoginUpdateTest, OnlyTheReportLibraryNewerIsInstalledByteForByte)
{
    // 307217 bytes, chosen so that the size is no whole number of KiB. The progress bar counts
    // whole KiB, 307217 / 1024 = 300, and drops the 17 bytes left over.
    const std::string library = pattern(300 * 1024 + 17, 1);
    serve("libTabulon.so", library, kNewer.toStdString());
    offer(kProgram.toStdString(), kInstalled.toStdString(), kNewer.toStdString());
    // As a loaded library is mapped: the swap must leave the mapped bytes alone.
    QFile loaded(programPath("libTabulon.so"));
    ASSERT_TRUE(loaded.open(QIODevice::ReadOnly));
    const QByteArray oldBytes = loaded.readAll();
    // A rename puts a new file under the name while the mapping keeps the old one. Writing into
    // the existing file would change the mapped bytes, and cutting it short could make reading
    // them crash the process. The file object must stay alive as long as the mapping is used.
    const uchar* mapped = loaded.map(0, oldBytes.size());
    ASSERT_NE(mapped, nullptr);

    showAndUpgrade();

    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(mapped), oldBytes.size()), oldBytes);
    // Also shows that neither the fingerprint library nor the program is fetched when their
    // versions are equal.
    EXPECT_EQ(fileGets(), (std::vector<std::string>{"/downloadfiles/libTabulon.so", "/downloadfiles/libTabulon.so.manifest",
                                                    "/downloadfiles/libTabulon.so.manifest.sig"}));
    EXPECT_EQ(readAll(programPath("libTabulon.so")).toStdString(), library);
    EXPECT_EQ(readAll(programPath("libDactyra.so")), QByteArray("old fingerprint library"));
    expectCurrentFolderUntouched();
    EXPECT_EQ(dm->TabulonVersion, kNewer);
    EXPECT_EQ(iniVersion("TabulonVersion"), kNewer);
    EXPECT_EQ(dm->DactyraVersion, kInstalled);
    EXPECT_FALSE(form->plUpgrade->isVisible());
    EXPECT_FALSE(form->lbUpgrade->isVisible());
    EXPECT_FALSE(form->CheckVersion_Timer->isActive());
    EXPECT_EQ(form->lbTitle->text(), QStringLiteral("正在更新") + programPath("libTabulon.so"));
    EXPECT_EQ(form->ProgressBar1->maximum(), 300);
    EXPECT_TRUE(form->updateRefusal.isEmpty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_TRUE(copierStarts.empty());
    EXPECT_EQ(endCalls, 0);

    // The staging folder is private and keeps nothing behind.
    const QFileInfo staging(programPath(".update"));
    EXPECT_TRUE(staging.isDir());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    EXPECT_FALSE(staging.permissions() & others);
    EXPECT_TRUE(staging.permissions().testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The Hidden filter is needed to see names that begin with a dot, which a plain listing would
    // leave out.
    EXPECT_TRUE(QDir(staging.filePath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());

    // The next showing offers nothing: the new version is recorded.
    form->hide();
    TLoginForm next;
    next.show();
    EXPECT_FALSE(next.updateAvailable);
}

TEST_F(LoginUpdateTest, ManifestFormsThatInstall)
{
    const std::string library = pattern(20 * 1024, 10);
    const std::string digest = sha256Hex(library);
    struct Case {
        const char* what;
        std::string manifest;
        QString recorded;
    };
    // The forms a manifest may take: the order of the keys, the line ends, a missing last line
    // break and the case of the digest do not matter. The last row sets the lower limit for the
    // version: an equal one is installed, and just a lower one is refused.
    const Case cases[] = {
        {"keys in another order, CR LF",
         "sha256=" + digest + "\r\nname=libTabulon.so\r\nversion=1.1.2016.0402\r\n", kNewer},
        {"no last line break, upper-case digest",
         "name=libTabulon.so\nversion=1.1.2016.0402\nsha256=" + QByteArray::fromStdString(digest).toUpper().toStdString(),
         kNewer},
        // The signed version is what gets recorded, not the offered one.
        {"signed version apart from the offer", manifestOf("libTabulon.so", "1.1.2016.0403", library),
         QStringLiteral("1.1.2016.0403")},
        {"signed version equal to the installed one", manifestOf("libTabulon.so", kInstalled.toStdString(), library),
         kInstalled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogService::ClearShownTexts();
        // The row before has installed the library and raised the version, so both are set back;
        // with 1.1.2016.0402 already installed the same offer would bring up no label to click.
        // The INI file is not set back: in the last row it still holds 1.1.2016.0403, so the check
        // there needs a real write of the equal version.
        writeFile(programPath("libTabulon.so"), "old report library");
        dm->TabulonVersion = kInstalled;
        serve("libTabulon.so", library, c.manifest, key.sign(c.manifest));
        offer(kProgram.toStdString(), kInstalled.toStdString(), kNewer.toStdString());
        TLoginForm window;
        window.show();
        QTest::mouseClick(window.lbUpgrade, Qt::LeftButton);

        EXPECT_EQ(readAll(programPath("libTabulon.so")).toStdString(), library);
        EXPECT_EQ(dm->TabulonVersion, c.recorded);
        EXPECT_EQ(iniVersion("TabulonVersion"), c.recorded);
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    }
}

TEST_F(LoginUpdateTest, RefusedUpdatesReplaceNothing)
{
    const std::string library = pattern(40 * 1024, 2);
    const std::string version = kNewer.toStdString();
    const std::string manifest = manifestOf("libTabulon.so", version, library);
    const QString badSignature = QStringLiteral("更新文件签名校验失败，已拒绝安装！");
    const QString badManifest = QStringLiteral("更新清单格式无效，已拒绝安装！");
    // A manifest text signed as it stands.
    const auto signedManifest = [&](const std::string& text) {
        // The text is captured by value because the table passes in temporary strings that are
        // gone by the time the row runs. The library and the key are captured by reference and
        // live until the test ends.
        return [&, text] { serve("libTabulon.so", library, text, key.sign(text)); };
    };
    const std::string digest = "sha256=" + sha256Hex(library) + "\n";
    struct Case {
        const char* what;
        std::function<void()> prepare;
        QString message;
        bool refusal;  // a refusal of the install, not a failed download
    };
    // Each row spoils one thing and leaves the rest valid, so the message names the check that
    // caught it. For example, the half-length body is sent with a matching length and a good
    // signature, so the digest has to catch it. Values are compared without trimming: the name
    // with a leading blank counts as another module. An added key is refused even when, like
    // size=40960, it states the truth.
    const Case cases[] = {
        {"signature of another manifest",
         [&] { serve("libTabulon.so", library, manifest, key.sign(manifest + "x")); }, badSignature, true},
        {"signature of another key",
         [&] {
             SigningKey other;
             serve("libTabulon.so", library, manifest, other.sign(manifest));
         },
         badSignature, true},
        {"short signature", [&] { serve("libTabulon.so", library, manifest, key.sign(manifest).substr(0, 63)); },
         badSignature, true},
        {"signature as Base64 text",
         [&] {
             serve("libTabulon.so", library, manifest,
                   QByteArray::fromStdString(key.sign(manifest)).toBase64().toStdString());
         },
         badSignature, true},
        {"signature of the module's bytes, as before manifests",
         [&] { serve("libTabulon.so", library, manifest, key.sign(library)); }, badSignature, true},
        {"no signature", [&] { serve("libTabulon.so", library, manifest, std::nullopt); },
         QStringLiteral("更新文件签名缺失，已拒绝安装！"), true},
        {"no manifest", [&] { serve("libTabulon.so", library, std::nullopt, key.sign(manifest)); },
         QStringLiteral("更新清单缺失，已拒绝安装！"), true},
        {"no key",
         [&] {
             // Files, manifest and signature are valid here, so the missing key alone causes the
             // refusal.
             serve("libTabulon.so", library, version);
             DeploySettings::Override("Update", "PublicKey", "");
         },
         QStringLiteral("未配置更新签名公钥，无法安装更新！"), true},
        {"key of the wrong size",
         [&] {
             serve("libTabulon.so", library, version);
             // Valid Base64 that decodes to 31 bytes, one less than an Ed25519 public key has.
             DeploySettings::Override("Update", "PublicKey", QByteArray(31, 'k').toBase64());
         },
         QStringLiteral("更新签名公钥无效，无法安装更新！"), true},
        {"manifest of another module", signedManifest(manifestOf("libDactyra.so", version, library)),
         QStringLiteral("更新清单不属于所装模块，已拒绝安装！"), true},
        {"older than the installed version", signedManifest(manifestOf("libTabulon.so", "1.1.2016.0400", library)),
         QStringLiteral("更新版本低于已安装版本，已拒绝安装！"), true},
        {"truncated body with a consistent length",
         [&] { serve("libTabulon.so", library.substr(0, library.size() / 2), manifest, key.sign(manifest)); },
         QStringLiteral("更新文件与清单的校验值不符，已拒绝安装！"), true},
        {"no digest line", signedManifest("name=libTabulon.so\nversion=" + version + "\n"), badManifest, true},
        {"a key twice", signedManifest("name=libTabulon.so\nname=libTabulon.so\nversion=" + version + "\n" + digest),
         badManifest, true},
        {"an unknown key", signedManifest(manifest + "size=40960\n"), badManifest, true},
        {"an empty line", signedManifest("name=libTabulon.so\n\nversion=" + version + "\n" + digest), badManifest,
         true},
        {"a short digest",
         signedManifest("name=libTabulon.so\nversion=" + version + "\nsha256=" + sha256Hex(library).substr(1) + "\n"),
         badManifest, true},
        {"an unreadable version", signedManifest("name=libTabulon.so\nversion=neu\n" + digest), badManifest, true},
        {"blanks around a value", signedManifest("name= libTabulon.so\nversion=" + version + "\n" + digest),
         QStringLiteral("更新清单不属于所装模块，已拒绝安装！"), true},
        {"transfer cut short",
         [&] {
             // First serves a complete set, then replaces the module's reply. It announces 40960
             // bytes and sends 40860, so the transfer itself fails and no signature or digest
             // comes into play.
             serve("libTabulon.so", library, version);
             FileReply cut = FileReply::bytes(library.substr(0, library.size() - 100));
             cut.announcedLength = library.size();
             server().serveFile(Role::Central, "/downloadfiles/libTabulon.so", cut);
         },
         QStringLiteral("更新下载失败！"), false},
        {"server error with a body",
         [&] {
             // The body is complete and would match the digest, so the status alone must make the
             // download fail.
             serve("libTabulon.so", library, version);
             FileReply failed = FileReply::bytes(library);
             failed.httpStatus = 500;
             server().serveFile(Role::Central, "/downloadfiles/libTabulon.so", failed);
         },
         QStringLiteral("更新下载失败！"), false},
        {"manifest cut short",
         [&] {
             // Sends 20 of the manifest's 113 bytes, the name line and one more letter. This
             // counts as a missing manifest and not as a malformed one, and as a refusal, while
             // the same fault in the module is a failed download.
             serve("libTabulon.so", library, version);
             FileReply cut = FileReply::bytes(manifest.substr(0, 20));
             cut.announcedLength = manifest.size();
             server().serveFile(Role::Central, "/downloadfiles/libTabulon.so.manifest", cut);
         },
         QStringLiteral("更新清单缺失，已拒绝安装！"), true},
    };
    // Files of the user's own in Documents under the names the update downloads.
    const QByteArray own("the user's own file");
    ASSERT_TRUE(QDir().mkpath(documentsPath("")));
    const QStringList userNames{"libTabulon.so", "libTabulon.so.manifest", "libTabulon.so.manifest.sig"};
    for (const QString& name : userNames)
        writeFile(documentsPath(name), own);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogService::ClearShownTexts();
        // Two rows replace the key, so it is set again before each row prepares its files; a row's
        // own override must come after this. The library and the versions need no reset, because
        // no row may change them.
        DeploySettings::Override("Update", "PublicKey", key.publicKeyBase64());
        c.prepare();
        offer(kProgram.toStdString(), kInstalled.toStdString(), kNewer.toStdString());
        TLoginForm window;
        window.show();
        QTest::mouseClick(window.lbUpgrade, Qt::LeftButton);

        EXPECT_EQ(readAll(programPath("libTabulon.so")), QByteArray("old report library"));
        EXPECT_EQ(dm->TabulonVersion, kInstalled);
        EXPECT_EQ(iniVersion("TabulonVersion"), kInstalled);
        // Compares the whole list, so a second message box fails the row as well.
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{c.message});
        // A refusal is kept in the window and shown as its title. A failed download leaves both
        // empty and is reported in the box alone.
        EXPECT_EQ(window.updateRefusal, c.refusal ? c.message : QString());
        EXPECT_EQ(window.lbTitle->text(), c.refusal ? c.message : QString());
        // The panel stays up when the run's one module fails. It closes after a run whose last
        // module was installed, even if an earlier one failed.
        EXPECT_TRUE(window.plUpgrade->isVisible());
        EXPECT_FALSE(QFile::exists(programPath(".update/libTabulon.so.new")));
        for (const QString& name : userNames)
            EXPECT_EQ(readAll(documentsPath(name)), own) << name.toStdString();
    }
}

TEST_F(LoginUpdateTest, AllThreeNewerRunInOrderAndHandOverToTheCopier)
{
    // Different sizes and seeds, so that a module written under the name of another cannot pass.
    const std::string fingerprint = pattern(5000, 3);
    const std::string report = pattern(7000, 4);
    const std::string program = pattern(9000, 5);
    serve("libDactyra.so", fingerprint, kNewer.toStdString());
    serve("libTabulon.so", report, kNewer.toStdString());
    serve(kProgramName.toStdString(), program, kNewerProgram.toStdString());
    offer(kNewerProgram.toStdString(), kNewer.toStdString(), kNewer.toStdString());

    form->show();
    ASSERT_TRUE(form->CheckVersion_Timer->isActive());
    // The automatic start after the wait, without waiting the full minute.
    form->CheckVersion_Timer->start(1);
    // No click drives this run, so the test must wait. Ending the application is the last step of
    // the run, which makes its hook the sign that everything before it is done.
    ASSERT_TRUE(waitUntil([&] { return endCalls > 0; }, RunBoundMs));

    std::vector<std::string> gets;
    // Nine requests in a fixed order: the fingerprint library, the report library, then the
    // program, and for each the module, its manifest and its signature. The program comes last
    // because its update ends the application.
    for (const char* name : {"libDactyra.so", "libTabulon.so", "Quorvane_Meetharbor_V9"})
        for (const char* suffix : {"", ".manifest", ".manifest.sig"})
            gets.push_back(std::string("/downloadfiles/") + name + suffix);
    EXPECT_EQ(fileGets(), gets);
    EXPECT_EQ(readAll(programPath("libDactyra.so")).toStdString(), fingerprint);
    EXPECT_EQ(readAll(programPath("libTabulon.so")).toStdString(), report);
    EXPECT_EQ(dm->DactyraVersion, kNewer);
    EXPECT_EQ(iniVersion("DactyraVersion"), kNewer);
    EXPECT_EQ(dm->ProgramVersion, kNewerProgram);
    // The fingerprint library arrives in the client's own folder of Documents under the older name.
    EXPECT_EQ(readAll(downloadPath("libWhorlex.so")).toStdString(), fingerprint);

    // The update and the copier lie in the program folder, whatever the current folder is.
    const QString update = programPath("Update_" + kProgramName);
    EXPECT_EQ(readAll(update).toStdString(), program);
    // A newly written file has no execute bit by default, so it has to be set when the update is
    // installed.
    EXPECT_TRUE(QFileInfo(update).permissions() & QFile::ExeOwner);
    expectCurrentFolderUntouched();
    EXPECT_EQ(form->lbTitle->text(), QStringLiteral("成功拷贝：") + update);
    // An assertion and not an expectation, because the next lines read element 0.
    ASSERT_EQ(copierStarts.size(), 1u);
    EXPECT_EQ(copierStarts[0].program, programPath("Swapling"));
    // The copier is given the plain program name, without "Update_", and the id of the running
    // process. The update is still a separate file at this point, handed over for the copier to
    // put in place.
    EXPECT_EQ(copierStarts[0].arguments,
              (QStringList{kProgramName, QString::number(QCoreApplication::applicationPid())}));
    EXPECT_EQ(endCalls, 1);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(LoginUpdateTest, RefusedProgramNeitherStartsTheCopierNorEnds)
{
    const std::string program = pattern(9000, 6);
    struct Case {
        const char* what;
        std::string manifest;
        bool signedByKey;
        QString message;
    };
    // The libraries are offered at their installed versions, so the program is the one module that
    // runs. The second row is signed properly and fails on the version alone: its last field is
    // 331 against the running program's 401.
    const Case cases[] = {
        {"bad signature", manifestOf(kProgramName.toStdString(), kNewerProgram.toStdString(), program), false,
         QStringLiteral("更新文件签名校验失败，已拒绝安装！")},
        {"older than the running program", manifestOf(kProgramName.toStdString(), "9.0.2024.0331", program), true,
         QStringLiteral("更新版本低于已安装版本，已拒绝安装！")},
        {"manifest of a library", manifestOf("libTabulon.so", kNewerProgram.toStdString(), program), true,
         QStringLiteral("更新清单不属于所装模块，已拒绝安装！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogService::ClearShownTexts();
        // An update left from an earlier run must survive a refusal unchanged, and must not be
        // handed to the copier in place of the refused one.
        writeFile(programPath("Update_" + kProgramName), "stale update");
        // The bad signature comes from the right key but over a text one character longer, so it
        // has the right form and fails at the verification.
        serve(kProgramName.toStdString(), program, c.manifest,
              c.signedByKey ? key.sign(c.manifest) : key.sign(c.manifest + "!"));
        offer(kNewerProgram.toStdString(), kInstalled.toStdString(), kInstalled.toStdString());
        TLoginForm window;
        window.show();
        QTest::mouseClick(window.lbUpgrade, Qt::LeftButton);

        EXPECT_EQ(DialogService::ShownTexts(), QStringList{c.message});
        EXPECT_EQ(readAll(programPath("Update_" + kProgramName)), QByteArray("stale update"));
        EXPECT_EQ(dm->ProgramVersion, kProgram);
        EXPECT_TRUE(copierStarts.empty());
        EXPECT_EQ(endCalls, 0);
    }
}

TEST_F(LoginUpdateTest, NoLoginWhileAnUpdateRuns)
{
    const QString refusal = QStringLiteral("正在在线升级，请等待升级结束后再登录！");
    // Held after its first piece until the user has acted.
    const std::string library = pattern(64 * 1024, 11);
    serve("libTabulon.so", library, kNewer.toStdString());
    // The module goes out in pieces of 4096 bytes, 16 in all, and the reply is held, which keeps
    // the update running as long as the test needs.
    FileReply slow = FileReply::bytes(library);
    slow.chunkBytes = 4096;
    slow.held = true;
    server().serveFile(Role::Central, "/downloadfiles/libTabulon.so", slow);
    // Scripted so that a login that gets through shows a message other than the refusal, which
    // makes the two outcomes easy to tell apart.
    server().answer(Role::Central, "Interface_User_Login", Reply::error(-1, "密码错误"));
    offer(kProgram.toStdString(), kInstalled.toStdString(), kNewer.toStdString());
    form->show();
    form->edtuser->setEditText("13800000000");
    form->edtpwd->setText("secret");

    // The button, then Enter in the password field, while the download shows.
    int tries = 0;
    // The click on the upgrade label further down does not return until the update has ended. The
    // user's actions therefore come from this timer, which fires in the event loop that runs
    // during the download.
    QTimer user;
    user.setInterval(5);
    QObject::connect(&user, &QTimer::timeout, [&] {
        // Waits until the panel is up and the server really holds a reply; before that the
        // attempts would not fall into the running update. After two attempts it does nothing
        // more.
        if (!form->plUpgrade->isVisible() || server().heldAnswers() == 0 || tries == 2)
            return;
        if (tries++ == 0) {
            QTest::mouseClick(form->btnLogin, Qt::LeftButton);
        } else {
            QTest::keyClick(form->edtpwd, Qt::Key_Return);
            // Released just after the second attempt. Earlier the download could end before Enter
            // is pressed, and without it the click on the label would go on waiting for the held
            // reply.
            server().releaseHeld();
        }
    });
    user.start();
    QTest::mouseClick(form->lbUpgrade, Qt::LeftButton);
    user.stop();

    // Shows that both attempts took place; otherwise the checks below could pass or fail for lack
    // of any action.
    ASSERT_EQ(tries, 2);
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{refusal, refusal}));
    // The refusal has to come before anything is sent, so the server must not have seen a login at
    // all.
    EXPECT_TRUE(server().requests("Interface_User_Login").empty());
    EXPECT_EQ(readAll(programPath("libTabulon.so")).toStdString(), library);

    // Once the run has ended the login goes out again.
    DialogService::ClearShownTexts();
    QTest::mouseClick(form->btnLogin, Qt::LeftButton);
    // Counts over the whole test, so exactly one also means that neither refused attempt was kept
    // and sent later.
    EXPECT_EQ(server().requests("Interface_User_Login").size(), 1u);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{QStringLiteral("密码错误")});
}

TEST_F(LoginUpdateTest, FailedLibraryDownloadDoesNotStopTheNextModule)
{
    struct Case {
        const char* what;
        FileReply fingerprint;
        QString message;  // shown in a box; "" when the title shows the error
    };
    // The request for the file's size gets no answer, so the fault comes before the download
    // starts. The first row fails later, at a status of 404, and is reported in a box.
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
        serve("libTabulon.so", report, kNewer.toStdString());
        offer(kProgram.toStdString(), kNewer.toStdString(), kNewer.toStdString());
        TLoginForm window;
        window.show();
        QTest::mouseClick(window.lbUpgrade, Qt::LeftButton);

        // The failed module keeps its old file and version while the next one is installed and
        // recorded, so each module's result stands on its own.
        EXPECT_EQ(readAll(programPath("libDactyra.so")), QByteArray("old fingerprint library"));
        EXPECT_EQ(dm->DactyraVersion, kInstalled);
        EXPECT_EQ(readAll(programPath("libTabulon.so")).toStdString(), report);
        EXPECT_EQ(dm->TabulonVersion, kNewer);
        EXPECT_EQ(DialogService::ShownTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_FALSE(window.plUpgrade->isVisible());

        // Back to the old report library for the next row.
        writeFile(programPath("libTabulon.so"), "old report library");
        dm->TabulonVersion = kInstalled;
    }
}

TEST_F(LoginUpdateTest, LibraryThatCannotBeStagedKeepsTheOldFile)
{
    // A directory where the verified bytes must be staged blocks every try.
    ASSERT_TRUE(QDir().mkpath(programPath(".update/libTabulon.so.new/keep")));
    serve("libTabulon.so", pattern(4000, 9), kNewer.toStdString());
    offer(kProgram.toStdString(), kInstalled.toStdString(), kNewer.toStdString());

    showAndUpgrade();

    EXPECT_EQ(readAll(programPath("libTabulon.so")), QByteArray("old report library"));
    EXPECT_EQ(dm->TabulonVersion, kInstalled);
    EXPECT_EQ(iniVersion("TabulonVersion"), kInstalled);
    EXPECT_FALSE(form->plUpgrade->isVisible());
    // The client must not make room by deleting what stands in the way.
    EXPECT_TRUE(QFileInfo(programPath(".update/libTabulon.so.new/keep")).isDir());
    // The offer stands for the next showing.
    form->hide();
    TLoginForm next;
    next.show();
    EXPECT_TRUE(next.updateAvailable);
}

// The swap of a staged file that the rename refuses: the installed file
// stays byte for byte, as it would not were it removed before the rename.
TEST_F(LoginUpdateTest, ASwapThatFailsLeavesTheInstalledFileByteForByte)
{
    const QString installed = programPath("libTabulon.so");
    const QString staged = programPath(".update/libTabulon.so.new");
    ASSERT_TRUE(QDir().mkpath(programPath(".update")));
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    // An optional, so that the one row that needs it can lock the folder and the loop can unlock
    // it before the next row or the end of the test.
    std::optional<RefusingFolder> refusing;
    // A rename fails here for three different reasons: there is no source, the source is a folder
    // and the target a file, or the target's folder may not be changed. In the last row the staged
    // file is good and its own folder is writable, so the refusal comes from the program folder.
    const Case cases[] = {
        {"the staged file is not there", [] {}},
        {"a folder stands at the staged name", [&] { ASSERT_TRUE(QDir().mkpath(staged + "/keep")); }},
        {"the installed file's folder refuses the rename",
         [&] {
             writeFile(staged, "new report library");
             refusing.emplace(filePath("program"));
             if (!refusing->Refuses())
                 GTEST_SKIP() << "no folder here refuses a rename";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        // GTEST_SKIP inside the lambda returns from the lambda alone. Without this check the loop
        // would go on to expect a failed swap from a folder that does not refuse one.
        if (IsSkipped())
            return;
        EXPECT_FALSE(TLoginForm::SwapInStaged(staged, installed));
        EXPECT_EQ(readAll(installed), QByteArray("old report library"));
        refusing.reset();
        // One of these two does the work: the first clears a folder at the staged name, the second
        // a file, and the other finds nothing to remove.
        QDir(staged).removeRecursively();
        QFile::remove(staged);
    }
}

// A verified library and program whose swaps the rename refuses every time:
// what is installed stays byte for byte, nothing is recorded as installed,
// the copier is not started, the client keeps running and nothing is left
// staged. The offer stands for the next showing.
TEST_F(LoginUpdateTest, AFailedSwapRecordsNothingAndStartsNoCopier)
{
    struct Case {
        const char* what;
        bool folderRefuses;  // else a folder stands at each target
    };
    const Case cases[] = {{"a folder at each target's name", false}, {"a program folder that refuses renames", true}};
    const QString library = programPath("libTabulon.so");
    const QString update = programPath("Update_" + kProgramName);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogService::ClearShownTexts();
        dm->TabulonVersion = kInstalled;
        dm->ProgramVersion = kProgram;
        // Clears plain files from the targets, those of SetUp or of an earlier row. Folders are
        // cleared at the end of the loop, since QFile::remove does not take them.
        QFile::remove(library);
        QFile::remove(update);
        // What stands at the targets, to be found again as it was.
        const QString kept = c.folderRefuses ? QString() : QStringLiteral("/keep");
        for (const QString& target : {library, update}) {
            if (c.folderRefuses) {
                writeFile(target, "installed " + QFileInfo(target).fileName().toUtf8());
            } else {
                ASSERT_TRUE(QDir().mkpath(target));
                writeFile(target + kept, "installed " + QFileInfo(target).fileName().toUtf8());
            }
        }
        // Must exist before the program folder is locked. The client could not create it
        // afterwards, and the update would then fail at staging and not reach the swap.
        ASSERT_TRUE(QDir().mkpath(programPath(".update")));
        std::optional<RefusingFolder> refusing;
        if (c.folderRefuses) {
            refusing.emplace(filePath("program"));
            if (!refusing->Refuses())
                GTEST_SKIP() << "no folder here refuses a rename";
        }
        serve("libTabulon.so", pattern(5000, 3), kNewer.toStdString());
        serve(kProgramName.toStdString(), pattern(9000, 4), kNewerProgram.toStdString());
        offer(kNewerProgram.toStdString(), kInstalled.toStdString(), kNewer.toStdString());
        TLoginForm window;
        window.show();
        QTest::mouseClick(window.lbUpgrade, Qt::LeftButton);
        // Unlocks the folder before the checks, which also lets the next row and the clean-up
        // write to it.
        refusing.reset();

        for (const QString& target : {library, update})
            EXPECT_EQ(readAll(target + kept), "installed " + QFileInfo(target).fileName().toUtf8());
        // Both swaps fail, and the title names the program because it runs last. It also shows
        // that the failed library did not keep the program's turn from coming.
        EXPECT_EQ(window.lbTitle->text(), QStringLiteral("拷贝失败：") + update);
        EXPECT_EQ(dm->TabulonVersion, kInstalled);
        EXPECT_EQ(iniVersion("TabulonVersion"), kInstalled);
        EXPECT_EQ(dm->ProgramVersion, kProgram);
        EXPECT_TRUE(copierStarts.empty());
        EXPECT_EQ(endCalls, 0);
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        // The failed swaps must take their staged files away again, hidden ones included.
        EXPECT_TRUE(QDir(programPath(".update")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
        window.hide();
        TLoginForm next;
        next.show();
        EXPECT_TRUE(next.updateAvailable);
        next.hide();
        // The next row writes plain files at these two names, which cannot be done while folders
        // stand there.
        if (!c.folderRefuses) {
            QDir(library).removeRecursively();
            QDir(update).removeRecursively();
        }
    }
}

}  // namespace
