#include "UForm_Athlete.h"

#include "DataModule.h"
#include "FormHelpers.h"
#include "PageFrame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmAthlete* FrmAthlete = nullptr;

TFrmAthlete::TFrmAthlete(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmAthlete"));
    createControls();
}

void TFrmAthlete::createControls()
{
    auto* formLayout = buildPageFrame(this, QString(), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);

    // The page's own content comes later; the area below the bar is kept for it.
    auto* content = new QWidget(LayoutForm);
    formLayout->addWidget(content, 1);
}

namespace {

int resolvedAthleteType(int athleteType, int userFlag)
{
    if (athleteType >= 0)
        return athleteType;
    if (userFlag == 20 || userFlag == 22 || userFlag == 34)
        return 11;
    return userFlag == 30 ? 12 : 28;
}

bool functionMayChange(int functionCode)
{
    switch (functionCode) {
    case 3: case 4: case 5: case 18: case 21:
        return true;
    default:
        return false;
    }
}

}  // namespace

void TFrmAthlete::storeContext(int UserFlag, const QString& StaffId, int FunctionCode, quint8 EditFlag,
                               quint8 AddFlag, quint8 QueryFlag, const QString& QueryAddon, int GameId,
                               int AthleteType)
{
    const int effectiveType = resolvedAthleteType(AthleteType, UserFlag);
    // Moving between two competition types (both above 20) keeps the loaded lists.
    const bool typeChanged = effectiveType != EffectiveAthleteType && !(effectiveType > 20 && EffectiveAthleteType > 20);
    if (PageStaffId.isEmpty() || StaffId != PageStaffId || FunctionCode != PageFunctionCode
        || (GameId > 0 && GameId != PageGameId) || typeChanged)
        ReloadNeeded = true;

    PageUserClass = UserFlag;
    PageStaffId = StaffId;
    PageFunctionCode = FunctionCode;
    EditAllowed = EditFlag != 0;
    AddAllowed = AddFlag != 0;
    UnfilteredListAllowed = QueryFlag != 0;
    PageListAddon = QueryAddon;
    PageGameId = GameId;
    PageAthleteType = AthleteType;
    EffectiveAthleteType = effectiveType;
}

void TFrmAthlete::SetAthleteContext(int UserFlag, const QString& StaffId, int OwnerOption, int FunctionCode,
                                    quint8 EditFlag, quint8 AddFlag, quint8 QueryFlag, const QString& QueryAddon,
                                    int GameId, int AthleteType)
{
    storeContext(UserFlag, StaffId, FunctionCode, EditFlag, AddFlag, QueryFlag, QueryAddon, GameId, AthleteType);
    this->OwnerOption = OwnerOption;
    PageEditMode = (EditFlag || AddFlag || functionMayChange(FunctionCode)) ? 3 : 4;
}

void TFrmAthlete::SetAthleteAccessContext(int UserFlag, const QString& StaffId, int AccessFlag, int FunctionCode,
                                          quint8 EditFlag, quint8 AddFlag, quint8 QueryFlag,
                                          const QString& QueryAddon, int GameId, int AthleteType)
{
    storeContext(UserFlag, StaffId, FunctionCode, EditFlag, AddFlag, QueryFlag, QueryAddon, GameId, AthleteType);
    OwnerOption = -1;
    PageEditMode = (AccessFlag || functionMayChange(FunctionCode)) ? 3 : 4;
}

void TFrmAthlete::SetBatchEntryAllowed(quint8 Allowed)
{
    BatchEntryAllowed = Allowed != 0;
}

void TFrmAthlete::SetViewKind(int ViewKind)
{
    if (ViewKind != PageViewKind)
        ReloadNeeded = true;
    PageViewKind = ViewKind;
}

void TFrmAthlete::OpenAthletePage(QObject* /*Sender*/)
{
    ++OpenCount;
    // An unchanged context keeps the page as the user left it.
    if (!ReloadNeeded)
        return;
    ReloadNeeded = false;
    ++LoadCount;
}
