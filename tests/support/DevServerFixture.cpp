#include "DevServerFixture.h"

#include "DeploySettings.h"

namespace {

std::string setting(const char* key)
{
    return DeploySettings::Value(QStringLiteral("Interface"), QString::fromLatin1(key)).toStdString();
}

}  // namespace

devserver::Keys DevServerTest::testKeys()
{
    devserver::Keys keys;
    keys.signKey = setting("SignKey");
    keys.aesKey = setting("AesKey");
    keys.openSignKey = setting("OpenSignKey");
    keys.openAesKey = setting("OpenAesKey");
    keys.queryPassWord = setting("QueryPassWord");
    keys.queryAccessCode = setting("QueryAccessCode");
    return keys;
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
