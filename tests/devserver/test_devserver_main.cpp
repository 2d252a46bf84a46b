// The devserver program as scripts/demo starts it: it says "ready" once every
// port listens, and a port that another program holds ends it with status 1
// and names that port.
#include "DeploySettings.h"
#include "IniFile.h"
#include "Interface_Function.h"
#include "Json.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class DevServerProgramTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // A scenario with a free port for each role but those given, and the
    // settings beside the program with the face service on facePort (0: a
    // free one, which the program names).
    void write(int centralPort, int facePort, const QString& moreKeys = {})
    {
        QFile scenario(folder.filePath("scenario.json"));
        ASSERT_TRUE(scenario.open(QIODevice::WriteOnly));
        scenario.write(QStringLiteral(R"({"ports": {"central": %1, "org": 0, "parent": 0}%2})")
                           .arg(centralPort)
                           .arg(moreKeys)
                           .toUtf8());
        scenario.close();

        QFile shipped(QDir(QCoreApplication::applicationDirPath()).filePath("Quorvane.ini"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(shipped.readAll());
        text.replace(QRegularExpression(QStringLiteral(R"(Host=https?://127\.0\.0\.1:\d+)")),
                     QStringLiteral("Host=https://127.0.0.1:%1").arg(facePort));
        QFile settings(folder.filePath("Quorvane.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(text.toUtf8());
    }

    void start()
    {
        program.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath("devserver"));
        program.setArguments({"--scenario", folder.filePath("scenario.json"), "--settings", folder.filePath("Quorvane.ini")});
        program.start();
        ASSERT_TRUE(program.waitForStarted(10000));
    }

    // The program's output up to its "ready", waited for with a bound.
    bool waitForReady(QByteArray& out)
    {
        return waitUntil([&] {
            out += program.readAllStandardOutput();
            return out.contains("\nready\n");
        }, 20000);
    }

    // The port the program names for a listener ("face", "central"...), 0 when none.
    static int namedPort(const QByteArray& out, const char* listener)
    {
        const QRegularExpression line(QStringLiteral("^%1 127\\.0\\.0\\.1:(\\d+)$").arg(QString::fromLatin1(listener)),
                                      QRegularExpression::MultilineOption);
        return line.match(QString::fromUtf8(out)).captured(1).toInt();
    }

    QTemporaryDir folder;
    QProcess program;
};

TEST_F(DevServerProgramTest, PortHeldByAnotherProgramEndsItAndIsNamed)
{
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
    const int held = holder.serverPort();
    const struct Case {
        const char* role;
        bool centralHeld;
    } cases[] = {{"central", true}, {"face", false}};
    for (const Case& c : cases) {
        write(c.centralHeld ? held : 0, c.centralHeld ? 0 : held);
        start();
        ASSERT_TRUE(program.waitForFinished(20000)) << c.role;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.role;
        EXPECT_EQ(program.exitCode(), 1) << c.role;
        const QString err = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE(err.contains(QStringLiteral("cannot listen on 127.0.0.1:%1 (%2)").arg(held).arg(c.role)))
            << c.role << " " << err.toStdString();
        EXPECT_FALSE(program.readAllStandardOutput().contains("ready")) << c.role;
    }
}

TEST_F(DevServerProgramTest, SaysReadyOnceEveryPortListensAndEndsOnTerm)
{
    write(0, 0);
    start();
    QByteArray out;
    EXPECT_TRUE(waitForReady(out)) << out.toStdString();
    EXPECT_TRUE(out.startsWith("central 127.0.0.1:")) << out.toStdString();
    EXPECT_NE(namedPort(out, "face"), 0) << out.toStdString();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 0);
}

// The demo's way to the face service: the program writes the certificate it
// made to the file its scenario names, and the client that names that file
// as the face service's authority is answered.
TEST_F(DevServerProgramTest, TheFaceServicesCertificateIsWrittenForTheClientToTrust)
{
    write(0, 0, QStringLiteral(R"(, "faceCertificate": "face-ca.pem")"));
    start();
    QByteArray out;
    ASSERT_TRUE(waitForReady(out)) << out.toStdString();
    const int facePort = namedPort(out, "face");
    ASSERT_NE(facePort, 0) << out.toStdString();

    const QString shipped = DeploySettings::FilePath();
    DeploySettings::UseFile(folder.filePath("Quorvane.ini"));
    DeploySettings::Override("Face", "Host", QStringLiteral("https://127.0.0.1:%1").arg(facePort));
    DeploySettings::Override("Face", "CaCertificate", folder.filePath("face-ca.pem"));
    {
        TInterfaceFunc client;
        client.SetRequestTimeout(5000);
        EXPECT_EQ(client.FaceAccessToken(), "demo-face-token") << client.LastErrorText().toStdString();
    }
    DeploySettings::UseFile(shipped);
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));

    // The demo's overlay names the file its scenario has the program write.
    const QDir bin(QCoreApplication::applicationDirPath());
    QFile demoScenario(bin.filePath("demo/scenario.json"));
    ASSERT_TRUE(demoScenario.open(QIODevice::ReadOnly));
    const auto scenario = JsonValue::parse(demoScenario.readAll().toStdString());
    ASSERT_TRUE(scenario && scenario->find("faceCertificate"));
    const TIniFile overlay(bin.filePath("demo/Quorvane.demo.ini"));
    const QString named = overlay.ReadString("Face", "CaCertificate");
    ASSERT_FALSE(named.isEmpty());
    EXPECT_EQ(bin.absoluteFilePath(named),
              QDir(bin.filePath("demo")).absoluteFilePath(QString::fromStdString(scenario->find("faceCertificate")->text())));
}
