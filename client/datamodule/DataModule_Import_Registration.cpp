// The athlete registration import: registration, training-camp entry and
// withdrawal lists, one athlete per data row.
#include "DataModule.h"

#include "DataModule_Import_Frame.h"
#include "DialogService.h"

int TDM::ImportAthleteRegistration(const QString&, const QString&, QLabel*, const QString&, int)
{
    DialogService::ShowMessage(QStringLiteral("该功能正在努力开发中，敬请期待！"));
    return -1;
}
