// The workbook imports still to come: each tells the user and imports nothing.
#include "DataModule.h"

#include "DialogService.h"

namespace {

int notYet()
{
    DialogService::ShowMessage(QStringLiteral("该功能正在努力开发中，敬请期待！"));
    return -1;
}

}  // namespace

int TDM::ImportCardNumbers(const QString&, const QString&, QLabel*, const QString&)
{
    return notYet();
}

int TDM::ImportNationalRegistration(const QString&, const QString&, QLabel*)
{
    return notYet();
}

int TDM::ImportBoneAge(const QString&, const QString&, QLabel*)
{
    return notYet();
}

int TDM::ImportCultureResults(const QString&, const QString&, QLabel*)
{
    return notYet();
}

int TDM::ImportFitnessResults(const QString&, const QString&, QLabel*)
{
    return notYet();
}
