// The school statistics query through the school plug-in, and the
// registration agreement template.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DeploySettings.h"
#include "DialogService.h"
#include "FrmMain.h"
#include "ShellOpen.h"

#include <QHostAddress>
#include <QPushButton>
#include <QUrl>

namespace {

QString protocolTemplateSetting(const char* key)
{
    return DeploySettings::Value(QStringLiteral("ProtocolTemplate"), QString::fromLatin1(key));
}

// The template comes over https only; plain http is taken from this machine
// alone (the stand-in of the demo), where nothing travels a network.
bool secureTemplateAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    const QString host = url.host().toLower();
    return scheme == QLatin1String("http")
           && (host == QLatin1String("localhost") || QHostAddress(host).isLoopback());
}

}  // namespace

void TFrmAthlete::createSchoolReportControls()
{
    connect(btnQueryTotal, &QPushButton::clicked, this, [this] { btnQueryTotalClick(btnQueryTotal); });
    createMedicalReportControls();
}

void TFrmAthlete::btnQueryTotalClick(QObject* /*Sender*/)
{
    // The host loads the plug-in once and calls only the entry points it offers.
    if (FrmMainForm)
        FrmMainForm->ShowAthleteStatisticsQuery(PageSchoolName, PageSchoolId, PageSchoolName);
}

void TFrmAthlete::mProtocolClick(QObject* /*Sender*/)
{
    const QString orgId = protocolTemplateSetting("OrgId");
    const QString address = protocolTemplateSetting("Address");
    const QString fileName = protocolTemplateSetting("FileName");
    // The organisation id is compared exactly; a template that cannot be
    // fetched safely counts as none.
    if (orgId.isEmpty() || DM->Login.orgid != orgId || !secureTemplateAddress(address)
        || fileName.isEmpty() || ShellOpen::BareDocumentName(fileName) != fileName) {
        DialogService::ShowMessage(QStringLiteral("暂未提供"));
        return;
    }
    // A failed download opens nothing; the user is told.
    if (DM->DownloadAndOpenFile(address, fileName).isEmpty())
        DialogService::ShowMessage(QStringLiteral("注册协议模版下载失败！"));
}
