// The culture-test and physical-test results imports.
#include "DataModule.h"

#include "DataModule_Import_Frame.h"
#include "DialogService.h"

namespace {

int ResultsNotYet()
{
    DialogService::ShowMessage(QStringLiteral("该功能正在努力开发中，敬请期待！"));
    return -1;
}

}  // namespace

int TDM::ImportCultureResults(const QString&, const QString&, QLabel*)
{
    return ResultsNotYet();
}

int TDM::ImportFitnessResults(const QString&, const QString&, QLabel*)
{
    return ResultsNotYet();
}
