/*
 * Gives each test its own server: the keys are filled in first, the test adjusts the
 * configuration, the server starts, and then a configured database gets that server's ports.
 */
#include "DevServerFixture.h"

#include "DemoSeed.h"

devserver::Keys DevServerTest::testKeys()
{
    return devserver::Keys::FromSettings();
}

void DevServerTest::SetUp()
{
    devserver::Config config;
    config.keys = testKeys();
    configure(config);
    server_ = std::make_unique<devserver::Server>(config);
    ASSERT_TRUE(server_->start()) << "the stand-in servers did not start";
    if (!config.sqliteDatabase.empty()) {
        std::string error;
        ASSERT_TRUE(AimDemoPortsAt(config.sqliteDatabase, *server_, error)) << error;
    }
}

void DevServerTest::TearDown()
{
    // TearDown also runs after a SetUp that failed, so there may be no server yet.
    if (server_)
        server_->stop();
    server_.reset();
}

QString DevServerTest::portText(devserver::Role role) const
{
    return QString::fromStdString(server_->portText(role));
}
