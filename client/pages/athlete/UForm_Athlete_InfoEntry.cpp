// The record tab's related-record button: its two menus, what each item
// opens, and the hand-over of the fitness results to the registration plug-in.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FrmMain.h"
#include "ItemListView.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Looks an item up by its Qt object name among the menu's children, so the names given with
// setObjectName are part of the wiring. The result is null when no action carries the name.
QAction* infoEntryItem(QMenu* menu, const char* name)
{
    return menu->findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace

void TFrmAthlete::createInfoEntryMenus()
{
    // pmInfoEntry_School is not built here but searched for its items further down, so it has to
    // exist before this runs.
    pmInfoEntry_Enroll = new QMenu(this);
    pmInfoEntry_Enroll->setObjectName(QStringLiteral("pmInfoEntry_Enroll"));
    mInfo_Fitness = pmInfoEntry_Enroll->addAction(QStringLiteral("年度赛事体能测试成绩管理"));
    mInfo_Fitness->setObjectName(QStringLiteral("mInfo_Fitness"));
    mInfo_Culture = pmInfoEntry_Enroll->addAction(QStringLiteral("年度赛事文化测试成绩管理"));
    mInfo_Culture->setObjectName(QStringLiteral("mInfo_Culture"));
    pmInfoEntry_Enroll->addSeparator()->setObjectName(QStringLiteral("MenuItem30"));
    QAction* import2 = pmInfoEntry_Enroll->addAction(QStringLiteral("批量导入运动员资料"));
    import2->setObjectName(QStringLiteral("mAthleteImport2"));
    // Each menu has an import item of its own; both end in the same handler.
    for (QAction* import : {import2, infoEntryItem(pmInfoEntry_School, "mAthleteImport")})
        connect(import, &QAction::triggered, this, [this] { plFunc_AthleteDblClick(this); });
    connect(pmInfoEntry_Enroll, &QMenu::aboutToShow, this, [this] { pmInfoEntry_EnrollPopup(pmInfoEntry_Enroll); });
    connect(btnInfoEntry, &QPushButton::clicked, this, [this] { btnInfoEntryClick(btnInfoEntry); });

    // The levels, resume and family items are wired with their tabs.
    using Click = void (TFrmAthlete::*)(QObject*);
    // One table wires the items of both menus, and the loop below hands the clicked item to its
    // handler as Sender. mInfo_FitnessClick stands in it twice, once for each menu's fitness item.
    const std::pair<QAction*, Click> items[] = {
        {infoEntryItem(pmInfoEntry_School, "mInfo_ResultTest"), &TFrmAthlete::mInfo_ResultTestClick},
        {infoEntryItem(pmInfoEntry_School, "mInfo_ResultLevel"), &TFrmAthlete::mInfo_ResultLevelClick},
        {infoEntryItem(pmInfoEntry_School, "mInfo_ResultCulture"), &TFrmAthlete::mInfo_ResultCultureClick},
        {infoEntryItem(pmInfoEntry_School, "mInfo_ResultGame"), &TFrmAthlete::mInfo_ResultGameClick},
        {infoEntryItem(pmInfoEntry_School, "mRequest_AthleteLevel"), &TFrmAthlete::mRequest_AthleteLevelClick},
        {mInfo_AthleteMedical, &TFrmAthlete::mInfo_AthleteMedicalClick},
        {infoEntryItem(pmInfoEntry_School, "mAthleteFitness_School"), &TFrmAthlete::mInfo_FitnessClick},
        {mInfo_Fitness, &TFrmAthlete::mInfo_FitnessClick},
        {mInfo_Culture, &TFrmAthlete::mInfo_CultureClick},
    };
    for (auto [item, handler] : items)
        connect(item, &QAction::triggered, this, [this, item, handler] { (this->*handler)(item); });
}

void TFrmAthlete::btnInfoEntryClick(QObject* /*Sender*/)
{
    // Mode 1 opens the registration menu and mode 2 the school menu. With another value the
    // pointer stays null and the click does nothing.
    QMenu* menu = InfoEntryMode == 1 ? pmInfoEntry_Enroll : InfoEntryMode == 2 ? pmInfoEntry_School : nullptr;
    // popup wants screen coordinates, hence mapToGlobal; the menu opens 40 right of and 20 below
    // the button's top left corner.
    if (menu)
        menu->popup(btnInfoEntry->mapToGlobal(QPoint(40, 20)));
}

void TFrmAthlete::pmInfoEntry_EnrollPopup(QObject* /*Sender*/)
{
    // Four items of the school menu; the school menu's own opening sets three of them again.
    const bool school = DM->Login.orgfunctype == 6 || PageViewKind == 6;
    // The two grade items exclude each other here: with PageViewKind 6 the request item is shown
    // and mInfo_AthleteLevel hidden, together with the fitness item and mBreaker_Info_1.
    infoEntryItem(pmInfoEntry_School, "mAthleteFitness_School")->setVisible(!school);
    infoEntryItem(pmInfoEntry_School, "mInfo_AthleteLevel")->setVisible(!school);
    infoEntryItem(pmInfoEntry_School, "mRequest_AthleteLevel")->setVisible(school);
    infoEntryItem(pmInfoEntry_School, "mBreaker_Info_1")->setVisible(!school);
}

void TFrmAthlete::mRequest_AthleteLevelClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先选择运动员！"));
        return;
    }
    // The kind decides what a later save sends: btnSave_LevelClick turns 0 into approvestatus "0",
    // while mInfo_AthleteLevelClick sets 9. It has to be set at each opening, because it keeps its
    // value between them.
    LevelEntryKind = 0;
    if (TabControl1->currentWidget() != tabLevel)
        TabControl1->setCurrentWidget(tabLevel);
    LoadAthleteLevels(CurrentAthlete.athleteid);
}

void TFrmAthlete::mInfo_FitnessClick(QObject* /*Sender*/)
{
    if (ListAthletes->count() == 0 || !FrmMainForm)
        return;
    // The ids of all listed athletes go along in list order; the current athlete is passed
    // separately.
    QStringList athleteIds;
    athleteIds.reserve(ListAthletes->count());
    for (int i = 0; i < ListAthletes->count(); ++i)
        athleteIds << TDM::ListItemData(ListAthletes->item(i), "athleteid");
    FrmMainForm->ShowFitnessResults(TFrmMainForm::FitnessCaller::AthletePage,
                                    TFrmMainForm::FitnessQueryAddon(athleteIds), CurrentAthlete.athleteid,
                                    BatchEntryAllowed);
}
