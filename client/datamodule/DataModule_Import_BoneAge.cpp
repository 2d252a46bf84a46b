// The bone-age and competition-age import.
#include "DataModule.h"

#include "DataModule_Import_Frame.h"
#include "DialogService.h"

namespace {

int BoneAgeNotYet()
{
    DialogService::ShowMessage(QStringLiteral("该功能正在努力开发中，敬请期待！"));
    return -1;
}

}  // namespace

int TDM::ImportBoneAge(const QString&, const QString&, QLabel*)
{
    return BoneAgeNotYet();
}
