#pragma once
// A data module whose organisation, platform and parent servers are the
// stand-in's roles, run in a temporary current folder with an in-memory
// secret store.

#include "DataModule.h"
#include "DeploySettings.h"
#include "DevServerFixture.h"
#include "HeldPort.h"
#include "SecretStore.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

inline JsonValue parsedJson(std::string_view text)
{
    auto v = JsonValue::parse(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v ? *v : JsonValue();
}

inline void clearUserSettings()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quorvane", "Quorvane_Meet_Harbor").clear();
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "PDFCreator", "").clear();
}

class DataModuleTest : public DevServerTest {
protected:
    // The shipped settings name the demo's face service; here none answers
    // unless a test starts one, which a fixture may name before this SetUp.
    DataModuleTest()
    {
        DeploySettings::Override("Face", "Host", QStringLiteral("https://127.0.0.1:%1").arg(noFaceService.port()));
    }

    void SetUp() override
    {
        DevServerTest::SetUp();
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
        SecretStore::UseBackend(SecretStore::Backend::Memory);
        clearUserSettings();
        DeploySettings::Override("Interface", "CentralHost", "127.0.0.1");
        DeploySettings::Override("Interface", "CentralPort", portText(devserver::Role::Central));
        makeDataModule();
    }

    void TearDown() override
    {
        DM = nullptr;
        dm.reset();
        DeploySettings::ClearOverrides();
        SecretStore::UseBackend(SecretStore::Backend::Desktop);
        clearUserSettings();
        QDir::setCurrent(previousFolder);
        DevServerTest::TearDown();
    }

    // A new data module pointed at the stand-in's roles.
    void makeDataModule(const QString& startParameter = QString())
    {
        DM = nullptr;
        dm = std::make_unique<TDM>(startParameter);
        DM = dm.get();
        pointAtServers();
    }

    void pointAtServers()
    {
        dm->InterfaceClient->SetRequestTimeout(5000);
        dm->Login.serverip = "127.0.0.1";
        dm->Login.serverporttext = portText(devserver::Role::Org);
        dm->Login.serverport = dm->Login.serverporttext.toInt();
        dm->Login.parentserverip = "127.0.0.1";
        dm->Login.parentserverport = portText(devserver::Role::Parent);
        dm->PlatformHosts[0] = "127.0.0.1";
        dm->PlatformHostIndex = 0;
        dm->PlatformPort = portText(devserver::Role::Central).toInt();
    }

    QString filePath(const QString& name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
    QString previousFolder;
    const devserver::HeldPort noFaceService;
    std::unique_ptr<TDM> dm;
};
