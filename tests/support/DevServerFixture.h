#pragma once
// Tests against the stand-in servers: central, org and parent roles on free
// loopback ports, started for each test and stopped after it. A demo
// database it is given names these ports for the demo's own.

#include "DevServer.h"

#include <QString>
#include <gtest/gtest.h>

#include <memory>

class DevServerTest : public ::testing::Test {
public:
    // The deployment's keys, pass word and access code, read from the settings
    // file the client reads too, so both sides share them.
    static devserver::Keys testKeys();

protected:
    void SetUp() override;
    void TearDown() override;

    // Adjust the configuration before the server starts (database, skew...).
    virtual void configure(devserver::Config& config) {}

    devserver::Server& server() { return *server_; }
    static QString host() { return QStringLiteral("127.0.0.1"); }
    QString portText(devserver::Role role) const;

private:
    std::unique_ptr<devserver::Server> server_;
};
