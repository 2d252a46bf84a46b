// Entry change lists (exam sites, school grades, cancellations) sent from a
// workbook through the on-site results client.
#include "DataModule.h"

#include "DialogService.h"
#include "VRS_Function.h"

#include <memory>

namespace {

using SheetUpload = int (TSQLServerFunc::*)(const QString&);

int uploadSheet(TDM& dm, const QString& path, const QString& gameId, SheetUpload upload)
{
    dm.Login.functionpass = dm.RefreshFunctionPass();
    auto client = std::make_unique<TSQLServerFunc>();
    client->SetSignatureKey(dm.GetSignKey());
    client->SetEncryptionKey(dm.GetAesKey());
    const LoginRecord& login = dm.Login;
    client->BindOrgGameSportById(login.orgid, gameId, QString());
    client->SetArrangeMode(0);
    // The rows go out under the user's own session, never the client's default identity.
    client->SetUserSession(login.orgid, login.userid, login.staffid, login.functionpass);
    if (!client->IsGameBound()) {
        DialogService::ShowMessage(QStringLiteral("接口初始化失败！\r") + client->ErrorText());
        return -999;
    }
    client->SetProgressCallback([&dm](int item) { dm.NotifyWorkProgress(item); });
    dm.NotifyWorkStart();
    const int code = ((*client).*upload)(path);
    dm.NotifyWorkEnd();
    if (code != 0)
        DialogService::ShowMessage(QStringLiteral("上传失败！\r") + client->ErrorText());
    return code;
}

}  // namespace

int TDM::UploadExamSiteList(const QString& path, const QString& gameId)
{
    return uploadSheet(*this, path, gameId, &TSQLServerFunc::ImportPositionSheet);
}

int TDM::UploadGradeList(const QString& path, const QString& gameId)
{
    return uploadSheet(*this, path, gameId, &TSQLServerFunc::ImportSchoolGradeSheet);
}

int TDM::UploadCancelList(const QString& path, const QString& gameId)
{
    return uploadSheet(*this, path, gameId, &TSQLServerFunc::ImportEntryDeleteSheet);
}
