#include "UForm_Entry.h"

#include "FormHelpers.h"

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
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    LayoutForm = named(new QWidget(this), "LayoutForm");
    pageLayout->addWidget(LayoutForm);

    auto* formLayout = new QVBoxLayout(LayoutForm);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);
    TopToolBar = named(new QFrame(LayoutForm), "TopToolBar");
    auto* barLayout = new QHBoxLayout(TopToolBar);
    lbFormTitle = named(new QLabel(QString(), TopToolBar), "lbFormTitle");
    barLayout->addWidget(lbFormTitle);
    barLayout->addStretch();
    RectBtClose = named(new QPushButton(QStringLiteral("关闭"), TopToolBar), "RectBtClose");
    barLayout->addWidget(RectBtClose);
    formLayout->addWidget(TopToolBar);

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
