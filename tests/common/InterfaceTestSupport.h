/*
 * Starts the server, overrides the central address with its port, and then builds a client that
 * carries the test keys. The order matters because the port is asked of the running server.
 * Tear-down goes the other way: client, overrides, server.
 */
#pragma once
// A REST client wired to the stand-in server's roles with the test keys.

#include "DeploySettings.h"
#include "DevServerFixture.h"
#include "Interface_Function.h"

#include <gtest/gtest.h>

#include <memory>

inline JsonValue json(std::string_view text)
{
    auto v = JsonValue::parse(text);
    EXPECT_TRUE(v.has_value()) << text;
    // Bad JSON marks the test as failed but still returns an empty value, so the test runs on.
    return v ? *v : JsonValue();
}

inline QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

class InterfaceTest : public DevServerTest {
protected:
    void SetUp() override
    {
        DevServerTest::SetUp();
        DeploySettings::Override("Interface", "CentralHost", "127.0.0.1");
        DeploySettings::Override("Interface", "CentralPort", portText(devserver::Role::Central));
        client = std::make_unique<TInterfaceFunc>();
        useKeys(*client);
        client->SetRequestTimeout(5000);
    }

    void TearDown() override
    {
        client.reset();
        DeploySettings::ClearOverrides();
        DevServerTest::TearDown();
    }

    void useKeys(TInterfaceFunc& c) const
    {
        const devserver::Keys k = testKeys();
        c.SetSignKey(q(k.signKey));
        c.SetAesKey(q(k.aesKey));
        c.SetOpenSignKey(q(k.openSignKey));
        c.SetOpenAesKey(q(k.openAesKey));
    }

    QString orgPort() const { return portText(devserver::Role::Org); }

    // A kind-9 call in the given mode to the organisation role.
    const JsonValue* callOrg(const QString& method, const JsonValue* body, int mode = 2,
                             const QString& extra = QString(), const QString& bodyExtra = QString())
    {
        // The organisation's host and port are passed directly, so this call does not rely on the
        // overridden central address.
        return client->CallInterface(9, "127.0.0.1", orgPort(), method, extra, body, bodyExtra, mode, false);
    }

    std::unique_ptr<TInterfaceFunc> client;
};
