// A sports school's coach tree, which narrows the athlete list to a training
// group or a coach, the team menu with the side buttons that mirror it, and
// the opening rules of the team and school menus.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DataModule_TreeBuild.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "ItemListView.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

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

// The coach panel at least as wide as its layout gives it and wide enough for
// the tree's longest line (the school with its head count), up to the widest
// panel the page uses. True when it widened the panel.
bool widenCoachPanelToItsTree(QWidget* panel, QTreeWidget* tree)
{
    const QMargins margins = panel->layout() ? panel->layout()->contentsMargins() : QMargins();
    tree->doItemsLayout();
    const int scrollBar = tree->verticalScrollBar()->maximum() > 0 ? tree->verticalScrollBar()->sizeHint().width() : 0;
    const int lines = tree->header()->sectionSize(0) + 2 * tree->frameWidth() + scrollBar + margins.left() +
                      margins.right();
    const int wanted = std::min(360, std::max(panel->minimumWidth(), lines));
    if (wanted <= panel->minimumWidth())
        return false;
    TFrmAthlete::setLaidOutWidth(panel, wanted);
    return true;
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
    if (DM->FillCoachTree(treeCoachs, school, caption, CoachTreeKind) == 0) {
        plLeft_Coach->hide();
        return;
    }
    // Long group and coach names scroll in the narrow panel rather than end in "...".
    treeCoachs->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    treeCoachs->header()->setStretchLastSection(false);
    treeCoachs->header()->resizeSections(QHeaderView::ResizeToContents);
    // The list beside a wider tree gives way at once, not in a later pass
    // after the window has shown its scroll bar.
    if (widenCoachPanelToItsTree(plLeft_Coach, treeCoachs))
        ArrangeInfoWidths();
    // The narrow panel of function 35 breaks the caption into lines.
    lbLeft_Coach->setWordWrap(true);
    lbLeft_Coach->setText(QStringLiteral(" 双击教练员姓名查询该教练员带训的运动员名单"));
    TreeCoachsPopupMenu = pmReport_School_Coach;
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

// A double-click that changes the group's sport reloads the plans the plan tab shows.
void followGroupSport(TFrmAthlete& page)
{
    if (page.GroupSport == page.LastGroupSport)
        return;
    page.LastGroupSport = page.GroupSport;
    if (!page.GroupSport.isEmpty() && page.TabControl1->currentWidget() == page.tabTrainingGame)
        page.LoadTeamPlans(page.TeamPlanType, page.GroupSport, QString());
}

}  // namespace

void TFrmAthlete::PlaceTeamManageFirst()
{
    QWidget* row = btnTeamManage->parentWidget();
    QList<QWidget*> shown;
    for (QAbstractButton* b : row->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b != btnTeamManage && b->isVisibleTo(row))
            shown << b;
    std::stable_sort(shown.begin(), shown.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    shown.prepend(btnTeamManage);
    OfferBarButtons::Lay(row, shown, CommandBar.PositionOf(0), CommandBar.PositionOf(1) - CommandBar.PositionOf(0));
}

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
        PlaceTeamManageFirst();
    } else if (level == 3) {
        takeCoach(*this, item);
        if (ListAthletes->count() == 0)
            PlaceTeamManageFirst();
    }
}

void TFrmAthlete::treeCoachsDblClick(QObject* /*Sender*/)
{
    int level = 0;
    QTreeWidgetItem* item = chosenItem(*this, level, false);
    if (!item)
        return;
    if (level == 2) {
        GroupSport = TreeBuild::NodeText(item, "groupsport");
        followGroupSport(*this);
        CoachFilter = kGroupMark;
        CoachName.clear();
        QueryAthletes();
        PlaceTeamManageFirst();
    } else if (level == 3) {
        takeCoach(*this, item);
        QueryAthletes();
        followGroupSport(*this);
        if (ListAthletes->count() == 0) {
            PlaceTeamManageFirst();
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

void TFrmAthlete::createTeamCommands()
{
    using Click = void (TFrmAthlete::*)(QObject*);
    struct Command {
        const char* item;  // of pmTeamManage; none for the line-up, which only a side button opens
        QPushButton** button;
        const char* name;
        const char* text;
        Click handler;
    };
    const Command commands[] = {
        {"mTraining_Nation", &gbtnTraining, "gbtnTraining", "国家集训登记", &TFrmAthlete::mTraining_NationClick},
        {"mTraining_Out", &Button1, "Button1", "外训计划登记", &TFrmAthlete::mTraining_OutClick},
        {"mGame_Out", &Button2, "Button2", "年度赛事计划", &TFrmAthlete::mGame_OutClick},
        {"mTraining_From", &Button3, "Button3", "外来训练登记", &TFrmAthlete::mTraining_FromClick},
        {nullptr, &btnGameTraining, "btnGameTraining", "备战阵容申报", &TFrmAthlete::btnGameTrainingClick},
        {"mVactionRequest", &Button5, "Button5", "赛后休假安排", &TFrmAthlete::mVactionRequestClick},
        {"mSportLevel", &Button6, "Button6", "运动等级申报", &TFrmAthlete::mRequest_AthleteLevelClick},
        {"mAthlete_GameResult", &Button7, "Button7", "参赛成绩登记", &TFrmAthlete::mInfo_ResultGameClick},
    };
    // One column of 100 x 45 cells above the drop box the imports put on the panel.
    QLayout* panel = plTeamButtons->layout() ? plTeamButtons->layout() : new QVBoxLayout(plTeamButtons);
    panel->setContentsMargins(0, 0, 0, 0);
    GridLayout1 = new QWidget(plTeamButtons);
    GridLayout1->setObjectName(QStringLiteral("GridLayout1"));
    auto* grid = new QGridLayout(GridLayout1);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel->addWidget(GridLayout1);
    int row = 0;
    for (const Command& c : commands) {
        auto* b = new QPushButton(QString::fromUtf8(c.text), GridLayout1);
        b->setObjectName(QString::fromLatin1(c.name));
        b->setFixedSize(100, 45);
        grid->addWidget(b, row++, 0);
        *c.button = b;
        const Click handler = c.handler;
        connect(b, &QPushButton::clicked, this, [this, b, handler] { (this->*handler)(b); });
        if (!c.item)
            continue;
        QAction* item = pmTeamManage->findChild<QAction*>(QString::fromLatin1(c.item));
        connect(item, &QAction::triggered, this, [this, item, handler] { (this->*handler)(item); });
    }

    // The coach tree's own menu; the coach and athlete lists join it with the reports.
    pmReport_School_Coach = new QMenu(this);
    pmReport_School_Coach->setObjectName(QStringLiteral("pmReport_School_Coach"));
    mTraining_Coach = pmReport_School_Coach->addAction(QStringLiteral("教练员集训登记"));
    mTraining_Coach->setObjectName(QStringLiteral("mTraining_Coach"));
    connect(mTraining_Coach, &QAction::triggered, this, [this] { mTraining_CoachClick(mTraining_Coach); });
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
