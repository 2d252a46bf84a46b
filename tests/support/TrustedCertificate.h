#pragma once
// Trusts the stand-in face service's own certificate for the life of the
// object, as a deployment does: the certificate is written to a file that the
// face setting names as the authority the face requests trust. Nothing else
// in the process trusts it.

#include "DeploySettings.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>

class TrustedCertificate {
public:
    explicit TrustedCertificate(const std::string& pem)
        : previous(DeploySettings::Value(QStringLiteral("Face"), QStringLiteral("CaCertificate")))
    {
        const QString path = folder.filePath(QStringLiteral("face-service-ca.pem"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(pem.data(), static_cast<qint64>(pem.size()));
        DeploySettings::Override(QStringLiteral("Face"), QStringLiteral("CaCertificate"), path);
    }
    ~TrustedCertificate() { DeploySettings::Override(QStringLiteral("Face"), QStringLiteral("CaCertificate"), previous); }
    TrustedCertificate(const TrustedCertificate&) = delete;
    TrustedCertificate& operator=(const TrustedCertificate&) = delete;

private:
    QString previous;
    QTemporaryDir folder;
};
