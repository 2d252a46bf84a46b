#pragma once
// Trusts one more certificate for the life of the object: the stand-in face
// service's own. The client's code keeps full certificate checks; only this
// test process adds the stand-in's certificate to the trusted ones.

#include <QSslCertificate>
#include <QSslConfiguration>

#include <string>

class TrustedCertificate {
public:
    explicit TrustedCertificate(const std::string& pem) : previous(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusting = previous;
        trusting.addCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(pem), QSsl::Pem));
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TrustedCertificate() { QSslConfiguration::setDefaultConfiguration(previous); }
    TrustedCertificate(const TrustedCertificate&) = delete;
    TrustedCertificate& operator=(const TrustedCertificate&) = delete;

private:
    QSslConfiguration previous;
};
