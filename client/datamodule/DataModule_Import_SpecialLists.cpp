// A game's black and white entry lists from a workbook.
#include "DataModule.h"

#include "DataModule_Import_Frame.h"
#include "DialogService.h"

namespace {

int SpecialListsNotYet()
{
    DialogService::ShowMessage(QStringLiteral("该功能正在努力开发中，敬请期待！"));
    return -1;
}

}  // namespace

int TDM::ImportGameSpecialLists(const QString&, const QString&, QLabel*, int, bool, int, const QString&, int)
{
    return SpecialListsNotYet();
}
