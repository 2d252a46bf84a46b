#include "UForm_Entry.h"

#include "FormHelpers.h"
#include "PageFrame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmEntry* FrmEntry = nullptr;

TFrmEntry::TFrmEntry(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmEntry"));
    createControls();
}

void TFrmEntry::createControls()
{
    auto* formLayout = buildPageFrame(this, QString(), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);

    // The page's own content comes later; the area below the bar is kept for it.
    auto* content = new QWidget(LayoutForm);
    formLayout->addWidget(content, 1);
}

void TFrmEntry::storeContext(int UserFlag, const QString& StaffId, int UnitGameScope, int DataSet, int EntryMode,
                             const QString& GameTitle, int GameId)
{
    UserClass = UserFlag;
    if (StaffId != this->StaffId || DataSet != EntryDataSet || EntryMode != this->EntryMode) {
        ReloadMark = true;
        this->GameId = 0;
        GameName.clear();
    }
    this->StaffId = StaffId;
    EntryDataSet = DataSet;
    this->EntryMode = EntryMode;
    GameListScope = UnitGameScope;
    if (GameId == 0 || (GameId > 0 && GameId != this->GameId)) {
        this->GameId = GameId;
        GameName = GameTitle;
        ReloadMark = true;
    }
}

void TFrmEntry::SetEntryContext(int UserFlag, const QString& StaffId, int DataSet, int EntryMode,
                                const QString& GameTitle, int GameId)
{
    storeContext(UserFlag, StaffId, -1, DataSet, EntryMode, GameTitle, GameId);
}

void TFrmEntry::SetJudgeEntryContext(int UserFlag, const QString& StaffId, int UnitGameScope, int DataSet,
                                     int EntryMode, const QString& GameTitle, int GameId)
{
    storeContext(UserFlag, StaffId, UnitGameScope, DataSet, EntryMode, GameTitle, GameId);
}

void TFrmEntry::OpenEntryPage(int /*Mode*/)
{
    ++OpenCount;
    lbFormTitle->setText(GameName);
    if (!ReloadMark)
        return;
    ReloadMark = false;
    ++LoadCount;
}
