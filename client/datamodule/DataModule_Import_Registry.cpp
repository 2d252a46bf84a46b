// The registration office's imports: card numbers and national registration.
#include "DataModule.h"

#include "DataModule_Import_Frame.h"
#include "DialogService.h"

namespace {

int RegistryNotYet()
{
    DialogService::ShowMessage(QStringLiteral("该功能正在努力开发中，敬请期待！"));
    return -1;
}

}  // namespace

int TDM::ImportCardNumbers(const QString&, const QString&, QLabel*, const QString&)
{
    return RegistryNotYet();
}

int TDM::ImportNationalRegistration(const QString&, const QString&, QLabel*)
{
    return RegistryNotYet();
}
