#include "DevServerFixture.h"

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
}

void DevServerTest::TearDown()
{
    if (server_)
        server_->stop();
    server_.reset();
}

QString DevServerTest::portText(devserver::Role role) const
{
    return QString::fromStdString(server_->portText(role));
}
