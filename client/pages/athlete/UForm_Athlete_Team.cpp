// A sports school's coach tree, which narrows the athlete list to a training
// group or a coach, and the opening rules of the team and school menus.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DataModule_TreeBuild.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "ItemListView.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The group mark: the whole training group of GroupSport, and the tree's
// "no group double-clicked yet".
const QString kGroupMark = QStringLiteral("XX");

void setItems(QMenu* menu, std::initializer_list<const char*> names, bool visible, bool enabled)
{
    for (const char* name : names)
        if (QAction* a = menu->findChild<QAction*>(QString::fromLatin1(name))) {
            a->setVisible(visible);
            a->setEnabled(enabled);
        }
}

}  // namespace

void TFrmAthlete::LoadCoachTree()
{
    if (plLeft_Coach->isHidden())
        return;
    CoachFilter.clear();
    CoachName.clear();
    LastGroupSport = kGroupMark;
    // The unit-mode filters leave a coach's page without a school: the coach's
    // own school is the tree's then.
    const LoginRecord& login = DM->Login;
    const bool own = PageSchoolId.isEmpty() && schoolCoach();
    const QString school = own ? login.schoolid : PageSchoolId;
    const QString caption = own ? login.schoolname : PageSchoolName;
    // An empty school or one without coaches hides the panel instead of an empty tree.
    if (DM->FillCoachTree(treeCoachs, school, caption, CoachTreeKind) == 0)
        plLeft_Coach->hide();
}

void TFrmAthlete::treeCoachsMouseMove(QObject* /*Sender*/, const QPointF& at)
{
    TreeMouseX = static_cast<int>(at.x());
    TreeMouseY = static_cast<int>(at.y());
}

namespace {

// The tree's chosen item and its level; null when none, and on the result
// tree (code 31), which takes the game of a game node (a click lists all its
// results of the school) and nothing more.
QTreeWidgetItem* chosenItem(TFrmAthlete& page, int& level, bool listGame)
{
    QTreeWidgetItem* item = page.treeCoachs->currentItem();
    if (!item)
        return nullptr;
    level = TreeBuild::ItemLevel(item);
    if (page.PageFunctionCode != 31)
        return item;
    if (level != page.CoachTreeKind)
        return nullptr;
    page.ResultTreeYear = TreeBuild::NodeText(item, "enrollyear");
    page.ResultTreeGameClass = TreeBuild::NodeText(item, "gameclass");
    page.ResultTreeGameName = TreeBuild::NodeText(item, "gamename");
    if (listGame) {
        const bool platformStore = DM->Login.MainOrgFunction;
        QString condition = QStringLiteral(" and GameName=") + TInterfaceFunc::QuotedSql(page.ResultTreeGameName)
                            + QStringLiteral("  and GameClass=") + TInterfaceFunc::QuotedSql(page.ResultTreeGameClass)
                            + u' ';
        condition += (platformStore ? QStringLiteral(" and EnrollYear=") : QStringLiteral(" and left(GameDate,4)="))
                     + TInterfaceFunc::QuotedSql(page.ResultTreeYear) + u' ';
        page.ListGameResults(QString(), condition);
    }
    return nullptr;
}

void takeCoach(TFrmAthlete& page, const QTreeWidgetItem* coach)
{
    page.CoachFilter = TreeBuild::NodeText(coach, "staffid");
    page.CoachName = TreeBuild::NodeText(coach, "name");
    page.GroupSport = TreeBuild::NodeText(coach, "groupsport");
}

}  // namespace

void TFrmAthlete::treeCoachsClick(QObject* /*Sender*/)
{
    int level = 0;
    QTreeWidgetItem* item = chosenItem(*this, level, true);
    if (!item)
        return;
    if (level == 2) {
        GroupSport = TreeBuild::NodeText(item, "groupsport");
        CoachFilter.clear();
        CoachName.clear();
        btnTeamManage->show();
    } else if (level == 3) {
        takeCoach(*this, item);
        if (ListAthletes->count() == 0)
            btnTeamManage->show();
    }
}

void TFrmAthlete::treeCoachsDblClick(QObject* /*Sender*/)
{
    int level = 0;
    QTreeWidgetItem* item = chosenItem(*this, level, false);
    if (!item)
        return;
    if (level == 2) {
        // The team plans a changed group reloads come with the team tabs.
        GroupSport = TreeBuild::NodeText(item, "groupsport");
        LastGroupSport = GroupSport;
        CoachFilter = kGroupMark;
        CoachName.clear();
        QueryAthletes();
        btnTeamManage->show();
    } else if (level == 3) {
        takeCoach(*this, item);
        QueryAthletes();
        LastGroupSport = GroupSport;
        if (ListAthletes->count() == 0) {
            btnTeamManage->show();
            return;
        }
        switch (PageFunctionCode) {
        case 26: case 28: mInfo_CultureClick(this); break;
        case 32: mInfo_ResultCultureClick(this); break;
        case 33: mInfo_ResultTestClick(this); break;
        case 34: mInfo_AthleteMedicalClick(this); break;
        default: break;
        }
    }
}

void TFrmAthlete::btnTeamManageClick(QObject* /*Sender*/)
{
    pmTeamManage->popup(btnTeamManage->mapToGlobal(QPoint(40, 20)));
}

void TFrmAthlete::pmTeamManagePopup(QObject* /*Sender*/)
{
    // The entry items are a sports school's; a query-only page offers them
    // only to the highest powers. The print items are not touched.
    const LoginRecord& login = DM->Login;
    const bool visible = login.orgfunctype == 6 && PageFunctionCode != 35;
    const bool enabled = !(PageEditMode == 4 && login.userpower < 9);
    setItems(pmTeamManage,
             {"mSportLevel", "mTraining_Nation", "mTraining_Out", "mTraining_From", "mVactionRequest", "mGame_Out",
              "mAthlete_GameResult"},
             visible, enabled);
}

void TFrmAthlete::pmInfoEntry_SchoolPopup(QObject* /*Sender*/)
{
    QMenu* menu = pmInfoEntry_School;
    auto item = [menu](const char* name) { return menu->findChild<QAction*>(QString::fromLatin1(name)); };
    const LoginRecord& login = DM->Login;
    const bool school = login.orgfunctype == 6;
    for (const char* name :
         {"mInfo_ResultTest", "mInfo_ResultLevel", "mInfo_ResultCulture", "mInfo_AthleteLevel", "mAthleteFitness_School"})
        item(name)->setVisible(!school);
    item("mRequest_AthleteLevel")->setVisible(school);

    static const char* const records[] = {"mInfo_ResultTest",      "mInfo_ResultLevel",    "mInfo_ResultCulture",
                                          "mInfo_ResultGame",      "mInfo_AthleteLevel",   "mRequest_AthleteLevel",
                                          "mInfo_AthleteResume",   "mInfo_AthleteFamily",  "mInfo_AthleteMedical",
                                          "mAthleteFitness_School"};
    QStringList enabled;
    const int power = login.userpower;
    if (PageUserClass == 30 && (power == 4 || power == 5))
        enabled = {QStringLiteral("mInfo_ResultCulture")};
    else if (PageUserClass == 30 && power == 0)
        enabled = {QStringLiteral("mInfo_ResultTest"), QStringLiteral("mAthleteFitness_School")};
    else if (PageUserClass == 30 && power == 1)
        enabled = {QStringLiteral("mInfo_AthleteMedical")};
    const bool all = PageUserClass == 23 || PageUserClass == 30;
    for (const char* name : records)
        item(name)->setEnabled(enabled.isEmpty() ? all : enabled.contains(QLatin1String(name)));
}

void TFrmAthlete::mVactionRequestClick(QObject* /*Sender*/)
{
    DialogService::ShowMessage(QStringLiteral("暂未提供"));
}
