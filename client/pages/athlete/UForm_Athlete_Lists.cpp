// The athlete list's selection: the refusals while a record is unsaved, the
// tab each click loads, ticking all, and the item menu at the pointer.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DialogService.h"
#include "ItemListView.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A menu its owner's create function fills.
QMenu* emptyMenu(QWidget* owner, const char* name)
{
    auto* menu = new QMenu(owner);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// A menu of named items; an item without a text is a separator.
QMenu* namedMenu(QWidget* owner, const char* name, std::initializer_list<std::pair<const char*, const char*>> items)
{
    auto* menu = new QMenu(owner);
    menu->setObjectName(QString::fromLatin1(name));
    for (const auto& [item, text] : items) {
        QAction* a = text ? menu->addAction(QString::fromUtf8(text)) : menu->addSeparator();
        a->setObjectName(QString::fromLatin1(item));
    }
    return menu;
}

}  // namespace

void TFrmAthlete::createMenus()
{
    // "备战阵容申报", "打印赛后调整休假安排表" and the yearly result books have no action: they are not offered.
    pmTeamManage = namedMenu(this, "pmTeamManage",
                             {{"mSportLevel", "运动等级申报"}, {"mTraining_Nation", "国家队集训登记"},
                              {"mTraining_Out", "外训计划登记"}, {"mGame_Out", "年度赛事计划登记"},
                              {"mTraining_From", "外来训练单位登记"}, {"mVactionRequest", "赛后调整休假安排"},
                              {"mAthlete_GameResult", "运动员参赛成绩登记"}, {"MenuItem31", nullptr},
                              {"mAthleteTotal_Training", "打印国家队集训人员名单"},
                              {"mList_GameTraining", "打印年度备战阵容汇总表"},
                              {"mTotalGame_Out", "打印年度赛事计划汇总表"}, {"mTotalTraining_Out", "打印年度外训计划汇总表"},
                              {"mTotal_TrainingFrom", "打印外来训练单位登记清单"}, {"MenuItem35", nullptr},
                              {"mResultCert", "打印运动员成绩证明"}, {"MenuItem34", nullptr},
                              {"mLevelTotal_This", "打印本年度等级申请汇总表"}, {"mResultTotal_This", "打印本年度成绩汇总表"},
                              {"MenuItem32", nullptr},
                              {"mLevelTotal_Last", "打印上年度等级申请汇总表"}, {"mResultTotal_Last", "打印上年度成绩汇总表"}});
    pmInfoEntry_School = namedMenu(this, "pmInfoEntry_School",
                                   {{"mInfo_ResultTest", "身体机能素质测试成绩管理"},
                                    {"mInfo_ResultLevel", "大纲考核成绩管理"}, {"mInfo_ResultCulture", "文化课成绩管理"},
                                    {"mInfo_ResultGame", "参赛成绩管理"}, {"mInfo_AthleteLevel", "运动等级评定记录"},
                                    {"mRequest_AthleteLevel", "运动等级申报登记"}, {"mInfo_AthleteResume", "运动员从训简历"},
                                    {"mInfo_AthleteFamily", "运动员家长信息"},
                                    {"mInfo_AthleteMedical", "运动员医疗档案管理"}, {"MenuItem28", nullptr},
                                    {"mAthleteFitness_School", "年度赛事体能测试成绩管理"}, {"mBreaker_Info_1", nullptr},
                                    {"mAthleteImport", "批量导入运动员资料"}});
    mInfo_AthleteMedical = pmInfoEntry_School->findChild<QAction*>(QStringLiteral("mInfo_AthleteMedical"));
    connect(pmTeamManage, &QMenu::aboutToShow, this, [this] { pmTeamManagePopup(pmTeamManage); });
    connect(pmReport_School_GameResult, &QMenu::aboutToShow, this,
            [this] { pmTeamManagePopup(pmReport_School_GameResult); });
    connect(pmInfoEntry_School, &QMenu::aboutToShow, this, [this] { pmInfoEntry_SchoolPopup(pmInfoEntry_School); });
    createTeamCommands();
    // The report menus exist from here on; their items come from the reports' create functions.
    pmReport_Training = emptyMenu(this, "pmReport_Training");
    pmReport_Test = emptyMenu(this, "pmReport_Test");
    pmReport_Outline = emptyMenu(this, "pmReport_Outline");
    pmReport_Medical = emptyMenu(this, "pmReport_Medical");
    pmReport_School = emptyMenu(this, "pmReport_School");
    connect(pmReport_Training, &QMenu::aboutToShow, this, [this] { pmReport_TrainingPopup(pmReport_Training); });
    connect(pmReport_School, &QMenu::aboutToShow, this, [this] { pmReport_SchoolPopup(pmReport_School); });
}

namespace {

// A coach without power gets no certificate of results to print.
void showResultProof(QMenu* menu, const char* item)
{
    const bool hidden = DM->Login.userflag == 23 && DM->Login.userpower == 0;
    if (QAction* a = menu->findChild<QAction*>(QString::fromLatin1(item)))
        a->setVisible(!hidden);
}

}  // namespace

void TFrmAthlete::pmReport_TrainingPopup(QObject* /*Sender*/)
{
    showResultProof(pmReport_Training, "mAthleteResult_Cert");
}

void TFrmAthlete::pmReport_SchoolPopup(QObject* /*Sender*/)
{
    showResultProof(pmReport_School, "mGameResult_Certify");
}

bool TFrmAthlete::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtName_Search && event->type() == QEvent::MouseButtonDblClick)
        edtName_Search->clear();
    // The event type first: the list may be half destroyed when its viewport's last events come.
    if (event->type() == QEvent::MouseMove && watched == ListAthletes->viewport())
        ListAthletesMouseMove(ListAthletes, static_cast<QMouseEvent*>(event)->position());
    else if (event->type() == QEvent::MouseMove && watched == treeCoachs->viewport())
        treeCoachsMouseMove(treeCoachs, static_cast<QMouseEvent*>(event)->position());
    return QWidget::eventFilter(watched, event);
}

void TFrmAthlete::ListAthletesMouseMove(QObject* /*Sender*/, const QPointF& at)
{
    AthleteListMouseX = static_cast<int>(at.x());
    AthleteListMouseY = static_cast<int>(at.y());
}

bool TFrmAthlete::resultEntryAwaitsAthlete() const
{
    return !plGameResultEntry->isHidden() && plGameResultInfo->isEnabled() && edtResult_AthleteName->text().isEmpty();
}

void TFrmAthlete::ListAthletesItemClick(QObject* /*Sender*/, QListWidgetItem* item)
{
    // A new or changed record is saved or discarded before another is chosen.
    const QString refusal = RecordState.LeaveRefusal();
    if (!refusal.isEmpty()) {
        DialogService::ShowMessage(refusal);
        return;
    }
    QWidget* tab = TabControl1->currentWidget();
    // An open entry waiting for its athlete is kept: the click may be the first
    // half of the double-click that names the athlete, which a reload would undo.
    if (tab == tabGameResult && resultEntryAwaitsAthlete())
        return;
    if (tab == tbEntry) {
        if (item)
            ShowAthlete(TDM::ListItemData(item, "athleteid"));
        else
            ClearAthletePanel();
        return;
    }
    struct Loader {
        QWidget* tab;
        bool idCard;
        void (TFrmAthlete::*load)(const QString&);
    };
    const Loader loaders[] = {
        {tabGameResult, true, &TFrmAthlete::LoadGameResults},
        {tabCultrueResult, true, &TFrmAthlete::LoadCultureResults},
        {tabCultureResult_Enroll, true, &TFrmAthlete::LoadCultureTestResults},
        {tabTestResult, false, &TFrmAthlete::LoadTestResults},
        {tabOutlineResult, false, &TFrmAthlete::LoadOutlineResults},
        {tabLevel, false, &TFrmAthlete::LoadAthleteLevels},
        {tabFamily, false, &TFrmAthlete::LoadAthleteFamily},
        {tabResume, false, &TFrmAthlete::LoadAthleteResume},
        {tabMedical, false, &TFrmAthlete::LoadMedicalRecords},
    };
    for (const Loader& l : loaders) {
        if (l.tab != tab)
            continue;
        if (!item)
            return;
        CurrentAthlete.athleteid = TDM::ListItemData(item, "athleteid");
        CurrentAthlete.name = TDM::ListItemData(item, "name");
        if (l.idCard)
            CurrentAthlete.idcard = TDM::ListItemData(item, "idcard");
        if (tab == tabTestResult || tab == tabOutlineResult) {
            // A page opened on these tabs never shows the record, which sets
            // the type choices up for the athlete's sport: it is done here.
            CurrentAthlete.sport = TDM::ListItemData(item, "sport");
            resetTestsForSport();
        }
        (this->*l.load)(CurrentAthlete.athleteid);
        if (tab == tabGameResult)
            ShowReadResultByID();
        return;
    }
    if (tab == tabGuns) {
        if (item) {
            ShownGunId = TDM::ListItemData(item, "gunid");
            ShowGun(ShownGunId);
        }
        return;
    }
    if (tab == tabGunBuyPlan) {
        if (item)
            LoadBuyPlans(TDM::ListItemData(item, "enrollyear"), TDM::ListItemData(item, "unitname"));
        return;
    }
    TabControl1->setCurrentWidget(tbEntry);
}

void TFrmAthlete::btnToEntryClick(QObject* /*Sender*/)
{
    QWidget* tab = TabControl1->currentWidget();
    if (tab == tabOutlineResult || tab == tabTestResult)
        EndTemplateChoice();
    TabControl1->setCurrentWidget(tbEntry);
    ListAthletesItemClick(this, ListAthletes->currentItem());
}

void TFrmAthlete::chkAllAthletesChange(QObject* /*Sender*/)
{
    if (ListAthletes->count() == 0)
        return;
    ListAthletes->setEnabled(false);
    ListAthletes->beginUpdate();
    ListAthletes->setAllChecked(chkAllAthletes->isChecked());
    ListAthletes->endUpdate();
    ListAthletes->setEnabled(true);
}

QMenu* TFrmAthlete::AthleteItemMenu() const
{
    if (ListAthletes->buttonText().isEmpty() || ListAthletes->checkMode())
        return nullptr;
    const LoginRecord& login = DM->Login;
    const int flag = login.userflag, power = login.userpower, code = PageFunctionCode;
    if (login.orgfunctype == 6) {
        if (code == 35 || (flag == 30 && power >= 6) || (flag == 23 && power >= 3))
            return pmTeamManage;
        if ((flag == 30 && (power == 0 || power == 1)) || flag == 23)
            return pmInfoEntry_School;
        return pmReport_Training;
    }
    switch (code) {
    case 31: case 38: return pmReport_School_GameResult;
    case 33: return pmReport_Test;
    case 36: return pmReport_Outline;
    case 37: return pmReport_Training;
    case 34: return pmReport_Medical;
    default: return pmReport_School;
    }
}

void TFrmAthlete::ListAthletesButtonClick(QObject* /*Sender*/, QListWidgetItem* /*item*/)
{
    QMenu* menu = AthleteItemMenu();
    if (!menu)
        return;
    // Qt maps the pointer over the list to the screen point the window's edges give.
    menu->popup(ListAthletes->viewport()->mapToGlobal(QPoint(AthleteListMouseX, AthleteListMouseY + 10)));
}
