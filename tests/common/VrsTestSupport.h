/*
 * Seeds a database file while the server is being configured, and once the server runs writes its
 * ports into the organisation table, so a client that looks up an organisation is led back to the
 * test server. Tests take a client from newClient or boundClient, call it, and then read the
 * recorded requests through vrsRequests or titled. Expected key lists are built with k and S and
 * compared with the output of joined.
 */
#pragma once
// On-site clients against the stand-in: the whole demo seed in one database,
// the organisations' servers pointed at the test's org role, and the on-site
// methods of the demo registered.

#include "DemoMethods.h"
#include "DeploySettings.h"
#include "DevServerFixture.h"
#include "DemoSeed.h"
#include "VRS_Function.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline JsonValue jsonRows(std::string_view text)
{
    auto value = JsonValue::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value ? *value : JsonValue();
}

// Key lists joined by ",".
inline std::string k(std::initializer_list<const char*> parts)
{
    std::string out;
    for (const char* p : parts)
        out += (out.empty() ? "" : ",") + std::string(p);
    return out;
}

// The methods most requests call.
inline const char* const kInfo = "Interface_VRS_Info_Func";
inline const char* const kArrange = "Interface_VRS_Arrange_Func";

// The session keys in their order.
inline const char* const S = "userid,mstaffid,functionpass,orgid,gameid,sportid";

class VrsTest : public DevServerTest {
protected:
    void configure(devserver::Config& config) override
    {
        ASSERT_TRUE(databaseFolder.isValid());
        // The path lies in a temporary folder that belongs to the fixture, so each test works on a
        // fresh database and may change it through runSql.
        databasePath = QDir(databaseFolder.path()).filePath("demo.db").toStdString();
        std::string error;
        ASSERT_TRUE(SeedDemoDatabase(databasePath, error)) << error;
        config.sqliteDatabase = databasePath;
    }

    void SetUp() override
    {
        DevServerTest::SetUp();
        DeploySettings::Override("Interface", "CentralHost", "127.0.0.1");
        DeploySettings::Override("Interface", "CentralPort", portText(devserver::Role::Central));
        // The ports are known only after the base set-up has started the server, so they cannot be
        // part of the seed. DEMO00 is pointed at the parent role and the other organisations at
        // the organisation role.
        runSql("update Info_Org set APP_Server_Port = '" + portText(devserver::Role::Org).toStdString()
               + "' where OrgID <> 'DEMO00'; update Info_Org set APP_Server_Port = '"
               + portText(devserver::Role::Parent).toStdString() + "' where OrgID = 'DEMO00';");
        devserver::registerVrsMethods(server());
    }

    void TearDown() override
    {
        DeploySettings::ClearOverrides();
        DevServerTest::TearDown();
    }

    void runSql(const std::string& sql)
    {
        std::string error;
        ASSERT_TRUE(devserver::Server::seedDatabase(databasePath, sql, &error)) << error;
    }

    // A new client with the deployment's keys.
    std::unique_ptr<TSQLServerFunc> newClient() const
    {
        auto client = std::make_unique<TSQLServerFunc>();
        const devserver::Keys k = testKeys();
        client->SetSignatureKey(QString::fromStdString(k.signKey));
        client->SetEncryptionKey(QString::fromStdString(k.aesKey));
        client->RestClient()->SetRequestTimeout(5000);
        return client;
    }

    // Bound to the demo game and a sport, with the demo user's session.
    std::unique_ptr<TSQLServerFunc> boundClient(const QString& sport = QStringLiteral("TJ"),
                                                const QString& token = QStringLiteral("TJ-2024-5F3A"))
    {
        auto client = newClient();
        client->BindOrgGameSport("DEMO01", "1", sport, token);
        // A failed binding is reported with the client's error text, but the client is still
        // returned.
        EXPECT_TRUE(client->IsGameBound()) << client->ErrorText().toStdString();
        client->SetUserSession("DEMO01", "U0001", "S0001", "F0001");
        // Requests made while binding are dropped, so a test sees just what it causes itself. The
        // server is shared, so requests of other clients made before this call are lost as well.
        server().clearRequests();
        return client;
    }

    std::vector<devserver::RecordedRequest> vrsRequests() const
    {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& r : const_cast<VrsTest*>(this)->server().requests())
            if (r.method == "Interface_VRS_Info_Func" || r.method == "Interface_VRS_Arrange_Func")
                out.push_back(r);
        return out;
    }

    std::vector<devserver::RecordedRequest> titled(const std::string& functitle) const
    {
        std::vector<devserver::RecordedRequest> out;
        // Filters the two on-site methods further by their functitle and keeps the order in which
        // the requests arrived.
        for (const auto& r : vrsRequests())
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    // The rows of a request's Base64 row data.
    static JsonValue decodedRows(const devserver::RecordedRequest& request, const std::string& key = "resultdata")
    {
        // The row data is Base64 around JSON text. Content that does not parse gives an empty
        // value without failing the test, so callers have to check what they get.
        const QByteArray text = QByteArray::fromBase64(QByteArray::fromStdString(request.value(key)));
        auto rows = JsonValue::parse(text.toStdString());
        return rows ? *rows : JsonValue();
    }

    static std::string joined(const std::vector<std::string>& keys)
    {
        std::string out;
        for (const std::string& k : keys)
            out += (out.empty() ? "" : ",") + k;
        return out;
    }

    QTemporaryDir databaseFolder;
    std::string databasePath;
};
