// Game, sport and result documents sent through the on-site results client,
// one client per call, bound to the game and holding the user's session.
#include "DataModule.h"

#include "DialogService.h"
#include "VRS_Function.h"

#include <QCoreApplication>

#include <memory>

namespace {

constexpr int ArgumentRefused = -999;

// A client bound to the game (and sport) without the token check, with the
// login's session; nothing when the binding failed, after its message.
// The game belongs to bindOrgId when given, else to the login's organisation.
std::unique_ptr<TSQLServerFunc> boundDocumentClient(TDM& dm, const QString& gameId, const QString& sportId,
                                                    const QString& bindOrgId = QString())
{
    auto client = std::make_unique<TSQLServerFunc>();
    client->SetSignatureKey(dm.GetSignKey());
    client->SetEncryptionKey(dm.GetAesKey());
    const LoginRecord& login = dm.Login;
    client->BindOrgGameSportWithoutToken(bindOrgId.isEmpty() ? login.orgid : bindOrgId, gameId, sportId);
    client->SetUserSession(login.orgid, login.userid, login.staffid, login.functionpass);
    if (!client->IsGameBound()) {
        DialogService::ShowMessage(QStringLiteral("接口初始化失败！\r") + client->ErrorText());
        return nullptr;
    }
    client->SetProgressCallback([&dm](int item) { dm.NotifyWorkProgress(item); });
    return client;
}

// The client's failure becomes the data module's last error.
int finishDocumentCall(TDM& dm, const TSQLServerFunc& client, int code)
{
    dm.NotifyWorkEnd();
    if (code != 0) {
        dm.SetLastError(client.ErrorCode() != 0 ? client.ErrorCode() : code, client.ErrorText());
        QCoreApplication::processEvents();
    }
    return code;
}

}  // namespace

int TDM::UploadSportDocument(int docType, const QString& path, const QString& orgId, const QString& gameId,
                             const QString& sportId)
{
    Login.functionpass = RefreshFunctionPass();
    if (orgId.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("赛事机构代码不能为空！"));
        return ArgumentRefused;
    }
    bool number = false;
    const long long game = gameId.trimmed().toLongLong(&number);
    if (!number || game <= 0) {
        DialogService::ShowMessage(QStringLiteral("赛事代码不能为空！"));
        return ArgumentRefused;
    }
    // The game alone is bound: a sport's document names its sport in the request.
    auto client = boundDocumentClient(*this, QString::number(game), QString());
    if (!client)
        return ArgumentRefused;
    NotifyWorkStart();
    return finishDocumentCall(*this, *client, client->UploadResultFile(path, docType, sportId));
}

int TDM::UploadGameDocument(int docType, const QString& path, const QString& orgId, const QString& gameId)
{
    return UploadSportDocument(docType, path, orgId, gameId, QStringLiteral("XX"));
}

int TDM::UploadResultDocument(const QString& path, const QString& gameId, const QString& sportId, int& scheduleId)
{
    Login.functionpass = RefreshFunctionPass();
    // A chosen game of another organisation is found only under its own organisation.
    auto client = boundDocumentClient(*this, gameId, sportId, GameOrgId);
    if (!client)
        return ArgumentRefused;
    client->SetArrangeMode(0);
    NotifyWorkStart();
    const int code = client->PrepareResultFile(path, scheduleId);
    finishDocumentCall(*this, *client, code);
    if (code == 0)
        scheduleId = client->PreparedScheduleId();
    return code;
}
