// The coach-tree report menu: the school's coach lists and its squad lists
// (the athletes of the chosen coach, of the chosen training group by squad
// status, and of the whole school by the same statuses), each a PDF list.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DataModule_TreeBuild.h"
#include "DialogService.h"
#include "Interface_Function.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

#include <optional>

namespace {

// ---- coach lists ------------------------------------------------------------------

// Staff a with the group c whose team b is the coach's sport at the school.
const char* const kCoachListSelect =
    "select isnull(c.GroupName,a.Sport) as GroupSport,a.Name,a.coachclass,a.Gender,left(a.Birthday,7) as Birth,"
    "a.Nation,a.Local,a.School,a.Major,a.Education,a.Degree,left(a.GraduateTime,7) as GraduateTime,a.Politics,"
    "left(a.PoliticsTime,4) as PoliticsTime,left(a.TeacherAge,7) as WorkTime,left(a.UnitTime,7) as UnitTime,a.Duty,"
    "left(a.DutyTime,7) as DutyTime,a.Professional,left(a.ProfessionalTime,7) as ProfessionalTime,a.DutyType,"
    "a.DutyLevel,a.idcard,a.Remark"
    " from Info_Staff a left outer join (School..Info_Master_Group_Team b left outer join School..Info_Master_Group c"
    " on b.schoolid=c.schoolid and b.GroupID=c.GroupID) on a.OrgSchoolID=b.schoolid and a.Sport=b.TeamName";
// A query cannot filter on its own column name: the group filter repeats the expression.
const char* const kCoachGroupSport = "isnull(c.GroupName,a.Sport)";
// These 21 names pair by position with the headings and specs below, and each must be a column of
// kCoachListSelect. The query also returns School, Major and idcard, which are not printed.
const char* const kCoachListFields = "GroupSport;Name;coachclass;Gender;Birth;Nation;Local;Education;Degree;"
                                     "GraduateTime;WorkTime;UnitTime;Duty;DutyTime;Professional;ProfessionalTime;"
                                     "DutyType;DutyLevel;Politics;PoliticsTime;Remark";
// The \r inside a heading breaks it over two lines in its narrow column; it does not separate
// columns, only the semicolon does.
const char* const kCoachListHeadings = "部门;姓名;类别;性别;出生;民族;籍贯;学历;学位;毕业时间;参加工\r作时间;入本单\r"
                                       "位时间;岗位职务;任职时间;职称职级;职称时间;岗位类别;岗位等级;政治面貌;党团时间;备注";
// One spec per field, in the same order: the 13th, 80C, belongs to Duty, for example.
const char* const kCoachListSpecs =
    "48KC;48C;40C;32C;40C;40C;40C;40C;40C;40C;40C;40C;80C;40C;60C;40C;60C;60C;40C;32C;40C";

// The school's coaches, of one group or sport when a group is given.
void coachListPrint(const TFrmAthlete& page, const std::optional<QString>& group, const QString& subtitle)
{
    // The joins behind this query are outer joins, so a coach whose sport belongs to no group
    // stays in the list and is shown under the sport itself.
    const LoginRecord& login = DM->Login;
    QString sql = QString::fromUtf8(kCoachListSelect) + QStringLiteral(" where a.OrgID=")
                  + TInterfaceFunc::QuotedSql(login.orgid) + QStringLiteral(" and a.StaffType=23 and a.OrgSchoolID=")
                  + TInterfaceFunc::QuotedSql(page.PageSchoolId);
    // No value means no filter. An empty string is still a value: it filters for coaches whose
    // group or sport is empty and does not widen the list to the whole school.
    if (group)
        sql += QStringLiteral(" and ") + QString::fromUtf8(kCoachGroupSport) + u'=' + TInterfaceFunc::QuotedSql(*group);
    // Unlike the where clause, "order by" may use the column name GroupSport.
    sql += QStringLiteral(" order by GroupSport,a.Name");
    DM->ExportQueryToPdfShort(sql, QString::fromUtf8(kCoachListFields), QString::fromUtf8(kCoachListHeadings),
                              QString::fromUtf8(kCoachListSpecs), page.PageSchoolName + QStringLiteral("教练员名单"),
                              subtitle, 1);
}

// A coach user prints the coach lists only with power 3; the others are told.
bool coachListAllowed()
{
    // Only flag 23 is restricted. Callers just return on false, because the message has already
    // been shown here.
    if (DM->Login.userflag != 23 || DM->Login.userpower == 3)
        return true;
    DialogService::ShowMessage(QStringLiteral("没有打印该名单的权限！"));
    return false;
}

// ---- squad lists ------------------------------------------------------------------

struct SquadColumns {
    // The three texts are parallel lists separated by semicolons. Entry n of each describes column
    // n, so their counts must agree.
    const char* fields;
    const char* headings;
    const char* specs;
};

// Twelve columns. The field names must match the names that squadListSql gives its result columns.
const SquadColumns kSquadFormal{"fCSXM;Type;fXM;fXB;Birth;fQG;fBKDD;FromUnit;fXRXSJ;fcxsj;fSFZ;Remark",
                                "项目;类别;姓名;性别;出生;籍贯;文化程度;招收地区;入队时间;集训时间;身份证号;备注",
                                "60KC;48C;48C;32C;48C;48C;48C;48C;48C;48C;120C;60C"};
// Fifteen columns: those of the formal list with the training start, end and state before the
// remark. TriningStart is spelled as in kSquadColumns; a change must be made in both places.
const SquadColumns kSquadTraining{
    "fCSXM;Type;fXM;fXB;Birth;fQG;fBKDD;FromUnit;fXRXSJ;fcxsj;fSFZ;TriningStart;TrainingEnd;Quality;Remark",
    "项目;类别;姓名;性别;出生;籍贯;文化程度;招收地区;入队时间;集训时间;身份证号;集训开始;集训截止;集训状态;备注",
    "60KC;48C;48C;32C;48C;48C;48C;48C;48C;48C;120C;48C;48C;48C;60C"};
// Shares fields and headings with the training list. Only the second column differs, 40C in place
// of 48C, so a column added there needs a spec here too.
const SquadColumns kSquadCoachAthletes{kSquadTraining.fields, kSquadTraining.headings,
                                       "60KC;40C;48C;32C;48C;48C;48C;48C;48C;48C;120C;48C;48C;48C;60C"};
// leaveschoolDate is selected only for the group and school scopes, so this set cannot serve a
// list of the coach scope.
const SquadColumns kSquadRetired{
    "fCSXM;Type;fXM;fXB;Birth;fQG;fBKDD;FromUnit;fXRXSJ;fcxsj;fSFZ;leaveschoolDate;Remark",
    "项目;类别;姓名;性别;出生;籍贯;文化程度;招收地区;入队时间;集训时间;身份证号;退役时间;备注",
    "60KC;48C;48C;32C;48C;48C;48C;48C;48C;48C;120C;48C;60C"};

// The scope decides where the restriction comes from: the coach chosen in the tree, the group
// chosen there, or the page's own scope clause for the whole school.
enum class SquadScope { Coach, Group, School };

struct SquadList {
    SquadScope scope;
    const char* title;
    // The text holds the operator as well, because it is appended directly after the column name:
    // "<8" becomes b.AthleteFlag<8.
    const char* status;  // the condition on the squad status; none for the coach's athletes
    // Held by reference, so the column set must live as long as the list. The sets above are
    // constants of the file and do.
    const SquadColumns& columns;
};

// Athlete a with its school side b; the group and school lists add the group
// d whose team c is the athlete's sport at the school.
const char* const kSquadFrom =
    " from tbAthlete_Info a left outer join tbAthlete_Info_School b on a.OrgID=b.OrgID and a.fGlid=b.AthleteID";
// The parentheses join team and group first and then attach the pair to the athlete. An athlete
// whose sport has no team keeps his row, with nulls for the group.
const char* const kSquadGroupJoin =
    " left outer join (School..Info_Master_Group_Team c left outer join School..Info_Master_Group d"
    " on c.schoolid=d.schoolid and c.GroupID=d.GroupID) on a.SchoolID=c.schoolid and a.fCSXM=c.TeamName";
// Falls back to the sport when there is no group. Both the selected column and the group filter
// use this expression, since a where clause cannot refer to the column's alias.
const char* const kSquadGroupSport = "isnull(d.GroupName,a.fCSXM)";
// The columns of every list, after the group's GroupSport and before its leaving month.
const char* const kSquadColumns =
    "a.fCSXM,a.fXM,a.fXB,left(a.fCSLY,7) as Birth,fQG,fBKDD,"
    "case when isnull(b.FromCounty,'')<>'' then b.FromCounty else b.fromUnit end as FromUnit,"
    "left(a.fcxsj,7) as fCXSJ,left(a.fXRXSJ,7) as fXRXSJ,fSFZ,Remark,left(TeamDate,7) as TriningStart,"
    "left(TeamDateEnd,7) as TrainingEnd,Quality,a.fXJLXM";
// An athlete without a school record has a null flag and gets an empty type. He can appear only in
// the coach's list: the other lists compare the flag, and a comparison with null drops the row.
const char* const kSquadType = "case b.AthleteFlag when 0 then '正式' when 1 then '集训' when 2 then '临时集训' "
                               "when 8 then '已输送' when 9 then '已退役' else '' end as Type";

// Puts the query together from the shared pieces. The order of the pieces is the order SQL
// demands: columns, tables, conditions, sorting. Each piece brings its own leading blank or comma.
QString squadListSql(const TFrmAthlete& page, const SquadList& list)
{
    const LoginRecord& login = DM->Login;
    // The coach's list needs neither the group nor the leaving month, so it does without the group
    // join. The expressions on alias d are valid only when that join is added.
    const bool grouped = list.scope != SquadScope::Coach;
    QString sql = QStringLiteral("select ");
    if (grouped)
        sql += QString::fromUtf8(kSquadGroupSport) + QStringLiteral(" as GroupSport,");
    sql += QString::fromUtf8(kSquadColumns) + u',';
    if (grouped)
        sql += QStringLiteral("left(b.leaveschoolDate,7) as leaveschoolDate,");
    sql += QString::fromUtf8(kSquadType) + QString::fromUtf8(kSquadFrom);
    if (grouped)
        sql += QString::fromUtf8(kSquadGroupJoin);
    sql += QStringLiteral(" where a.OrgID=") + TInterfaceFunc::QuotedSql(login.orgid)
           + QStringLiteral(" and a.SchoolID=") + TInterfaceFunc::QuotedSql(page.PageSchoolId);
    // The coach's list has no status and so includes the athletes of every flag.
    if (list.status)
        sql += QStringLiteral(" and b.AthleteFlag") + QString::fromLatin1(list.status);
    switch (list.scope) {
    case SquadScope::Coach:
        // A subquery rather than a join: an athlete linked to the coach more than once still gives
        // a single row. Links with IsInDuty 0 do not count.
        sql += QStringLiteral(" and a.fGlid in (select AthleteID from Info_Athlete_Staff where OrgID=")
               + TInterfaceFunc::QuotedSql(login.orgid) + QStringLiteral(" and StaffID=")
               + TInterfaceFunc::QuotedSql(page.CoachFilter) + QStringLiteral(" and IsInDuty<>0)");
        break;
    case SquadScope::Group:
        // Compares the same expression that is shown as the group, so a sport without a group can
        // be chosen by its own name.
        sql += QStringLiteral(" and ") + QString::fromUtf8(kSquadGroupSport) + u'='
               + TInterfaceFunc::QuotedSql(page.GroupSport);
        break;
    case SquadScope::School:
        // The page's clause is told which columns of this query hold the sport and the athlete's
        // id. It is appended as it stands, so it has to bring its own "and" when it is not empty.
        sql += page.CoachScopeClause(QStringLiteral("a.fCSXM"), QStringLiteral("a.fGlid"));
        break;
    }
    // Within a sport the flag sorts before the name, so in the "<8" list the formal athletes (0)
    // come before those in training (1) and in temporary training (2).
    return sql + QStringLiteral(" order by a.fCSXM,b.AthleteFlag,a.fXM");
}

// Checks that the tree choice the scope needs is there, then exports the list. Without this check
// an empty choice would go into the query as a filter on an empty value.
void squadListPrint(const TFrmAthlete& page, const SquadList& list)
{
    QString subtitle;
    if (list.scope == SquadScope::Coach) {
        // "XX" counts as no coach, just as in the test of pmReport_School_CoachPopup. The two must
        // stay in step.
        if (page.CoachFilter.isEmpty() || page.CoachFilter == u"XX") {
            DialogService::ShowMessage(QStringLiteral("请先在左侧选择教练员！"));
            return;
        }
        subtitle = page.CoachName;
    } else if (list.scope == SquadScope::Group) {
        if (page.GroupSport.isEmpty()) {
            DialogService::ShowMessage(QStringLiteral("请先在左侧选择项目(中心)！"));
            return;
        }
        subtitle = page.GroupSport;
    }
    // For the whole school the subtitle is still empty here; the other scopes have set it to the
    // coach's name or the group.
    DM->ExportQueryToPdfShort(squadListSql(page, list), QString::fromUtf8(list.columns.fields),
                              QString::fromUtf8(list.columns.headings), QString::fromUtf8(list.columns.specs),
                              page.PageSchoolName + QString::fromUtf8(list.title), subtitle, 1);
}

// The menu's "全部在训运动员名单" titles its list "在训运动员名单".
const SquadList kCoachAthletes{SquadScope::Coach, "教练员带训运动员名单", nullptr, kSquadCoachAthletes};
// The handlers pick these by fixed index, and the order also matches the submenu texts in
// createSquadReportItems. "<8" takes in flags 0, 1 and 2, so the fourth list contains the athletes
// of the first three.
const SquadList kGroupSquads[] = {
    {SquadScope::Group, "正式运动员名单", "=0", kSquadFormal},
    {SquadScope::Group, "集训运动员名单", "=1", kSquadTraining},
    {SquadScope::Group, "临时集训运动员名单", "=2", kSquadTraining},
    {SquadScope::Group, "在训运动员名单", "<8", kSquadTraining},
    {SquadScope::Group, "已退役/输送运动员名单", ">=8", kSquadRetired},
};
// The same five lists in the same order as for the group; only the scope differs. A change of
// status or columns normally belongs in both arrays.
const SquadList kSchoolSquads[] = {
    {SquadScope::School, "正式运动员名单", "=0", kSquadFormal},
    {SquadScope::School, "集训运动员名单", "=1", kSquadTraining},
    {SquadScope::School, "临时集训运动员名单", "=2", kSquadTraining},
    {SquadScope::School, "在训运动员名单", "<8", kSquadTraining},
    {SquadScope::School, "已退役/输送运动员名单", ">=8", kSquadRetired},
};

}  // namespace

// Fills the coach tree's menu and connects each entry to its handler. It must run once, after
// mTraining_Coach has been put into the menu, since a second run would add everything again.
void TFrmAthlete::createSquadReportItems()
{
    using Click = void (TFrmAthlete::*)(QObject*);
    QMenu* menu = pmReport_School_Coach;
    // Everything stands above the coach training entry, which ends the menu.
    QAction* last = mTraining_Coach;
    // Names an action and connects it. The action is passed on as the Sender, and it and the
    // handler are captured by value because this function has long returned when the click comes.
    auto item = [this](QAction* a, const char* name, Click handler) {
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(a); });
        return a;
    };
    // The menu is the parent and deletes the action. Inserting each entry before the same last
    // action leaves the entries in the order of the calls.
    auto insertItem = [&](const char* name, const char* text, Click handler) {
        auto* a = new QAction(QString::fromUtf8(text), menu);
        menu->insertAction(last, a);
        return item(a, name, handler);
    };
    // Builds a submenu and returns the action that represents it in the parent menu. Disabling
    // that action closes off the whole submenu, which the popup handler relies on.
    auto subMenu = [&](const char* name, const char* text,
                       std::initializer_list<std::pair<const char*, Click>> items) {
        auto* sub = new QMenu(QString::fromUtf8(text), menu);
        sub->setObjectName(QString::fromLatin1(name));
        sub->menuAction()->setObjectName(QString::fromLatin1(name));
        // The texts are matched to the items by position, so a caller must not pass more than five
        // pairs, and in this order. The first pair gets the formal list, the fifth the retired
        // one.
        static const char* const texts[] = {"正式运动员名单", "集训运动员名单", "临时集训运动员名单", "全部在训运动员名单",
                                            "已退役/输送运动员名单"};
        int i = 0;
        for (const auto& [itemName, handler] : items)
            item(sub->addAction(QString::fromUtf8(texts[i++])), itemName, handler);
        menu->insertMenu(last, sub);
        return sub->menuAction();
    };

    mCoachTotal = insertItem("mCoachTotal", "打印全部教练员名单", &TFrmAthlete::mCoachTotalClick);
    mCoachTotal_Group = insertItem("mCoachTotal_Group", "打印项目(中心)教练员名单", &TFrmAthlete::mCoachTotal_GroupClick);
    mAthleteTotal_Coach =
        insertItem("mAthleteTotal_Coach", "打印教练员带训运动员名单", &TFrmAthlete::mAthleteTotal_CoachClick);
    mAthleteTotal_Group = subMenu("mAthleteTotal_Group", "打印项目(中心)运动员名单",
                                  {{"mAthleteTotal_Group1", &TFrmAthlete::mAthleteTotal_Group1Click},
                                   {"mAthleteTotal_Group2", &TFrmAthlete::mAthleteTotal_Group2Click},
                                   {"mAthleteTotal_Group3", &TFrmAthlete::mAthleteTotal_Group3Click},
                                   {"mAthleteTotal_Group4", &TFrmAthlete::mAthleteTotal_Group4Click},
                                   {"mAthleteTotal_Group5", &TFrmAthlete::mAthleteTotal_Group5Click}});
    mAthleteTotal = subMenu("mAthleteTotal", "打印全部运动员名单",
                            {{"mAthleteTotal1", &TFrmAthlete::mAthleteTotal1Click},
                             {"mAthleteTotal2", &TFrmAthlete::mAthleteTotal2Click},
                             {"mAthleteTotal3", &TFrmAthlete::mAthleteTotal3Click},
                             {"mAthleteTotal4", &TFrmAthlete::mAthleteTotal4Click},
                             {"mAthleteTotal5", &TFrmAthlete::mAthleteTotal5Click}});
    // Inserted after all the others but before mTraining_Coach, so the line stands directly above
    // that entry.
    menu->insertSeparator(last)->setObjectName(QStringLiteral("MenuItem33"));
    // aboutToShow is emitted just before the menu appears, so the entries are enabled or disabled
    // for the item selected at that moment.
    connect(menu, &QMenu::aboutToShow, this, [this] { pmReport_School_CoachPopup(pmReport_School_Coach); });
}

void TFrmAthlete::pmReport_School_CoachPopup(QObject* /*Sender*/)
{
    // Without a selected item the items keep the state the last popup gave them.
    const QList<QTreeWidgetItem*> selected = treeCoachs->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem* item = selected.first();
    // The level decides everything below: 2 is a group or sport, 3 a coach under it.
    const int level = TreeBuild::ItemLevel(item);
    // A right click selects the item under it without clicking it: the lists
    // act on the item the menu opens on, so it is chosen as a click chooses it.
    const QString groupSport = TreeBuild::NodeText(item, "groupsport");
    // Tells whether the page already holds this item's choice. Example: coach 17 of a group is
    // chosen and the menu opens on the group itself. The group is equal, but CoachFilter is still
    // 17, so the item counts as not chosen. Other levels have nothing to choose.
    const bool chosen = level == 2   ? GroupSport == groupSport && (CoachFilter.isEmpty() || CoachFilter == u"XX")
                        : level == 3 ? GroupSport == groupSport && CoachFilter == TreeBuild::NodeText(item, "staffid")
                                     : true;
    // In a tree widget the selected and the current item can differ. The click is repeated only
    // when they are the same one.
    if (!chosen && item == treeCoachs->currentItem())
        treeCoachsClick(treeCoachs);
    // A coach also belongs to a group, so level 3 enables the group entries as well. On other
    // levels only the two lists of the whole school remain available.
    const bool group = level == 2 || level == 3;
    const bool coach = level == 3;
    mCoachTotal->setEnabled(true);
    mCoachTotal_Group->setEnabled(group);
    mAthleteTotal_Coach->setEnabled(coach);
    mAthleteTotal_Group->setEnabled(group);
    mAthleteTotal->setEnabled(true);
    mTraining_Coach->setEnabled(coach);
}

void TFrmAthlete::mCoachTotalClick(QObject* /*Sender*/)
{
    if (!coachListAllowed())
        return;
    // A coach user sees the coaches of his own group or sport.
    const LoginRecord& login = DM->Login;
    // A coach user always gets a filter, even if his group is empty; the list is then narrowed to
    // an empty group and not opened to the whole school.
    coachListPrint(*this, login.userflag == 23 ? std::optional<QString>(login.coachsportgroup) : std::nullopt,
                   QString());
}

void TFrmAthlete::mCoachTotal_GroupClick(QObject* /*Sender*/)
{
    if (!coachListAllowed())
        return;
    // The menu entry follows the selected item, but GroupSport is what the query uses, so it is
    // tested here on its own.
    if (GroupSport.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先在左侧选择项目(中心)！"));
        return;
    }
    // The group serves twice: as the filter and as the subtitle of the print.
    coachListPrint(*this, GroupSport, GroupSport);
}

void TFrmAthlete::mAthleteTotal_CoachClick(QObject* /*Sender*/) { squadListPrint(*this, kCoachAthletes); }
// The number in the method name is one higher than the array index: Group1 takes entry 0 and
// Group5 entry 4. Reordering kGroupSquads would silently print another list.
void TFrmAthlete::mAthleteTotal_Group1Click(QObject* /*Sender*/) { squadListPrint(*this, kGroupSquads[0]); }
void TFrmAthlete::mAthleteTotal_Group2Click(QObject* /*Sender*/) { squadListPrint(*this, kGroupSquads[1]); }
void TFrmAthlete::mAthleteTotal_Group3Click(QObject* /*Sender*/) { squadListPrint(*this, kGroupSquads[2]); }
void TFrmAthlete::mAthleteTotal_Group4Click(QObject* /*Sender*/) { squadListPrint(*this, kGroupSquads[3]); }
void TFrmAthlete::mAthleteTotal_Group5Click(QObject* /*Sender*/) { squadListPrint(*this, kGroupSquads[4]); }
// The same numbering for the whole school: mAthleteTotal1 takes entry 0 of kSchoolSquads,
// mAthleteTotal5 entry 4.
void TFrmAthlete::mAthleteTotal1Click(QObject* /*Sender*/) { squadListPrint(*this, kSchoolSquads[0]); }
void TFrmAthlete::mAthleteTotal2Click(QObject* /*Sender*/) { squadListPrint(*this, kSchoolSquads[1]); }
void TFrmAthlete::mAthleteTotal3Click(QObject* /*Sender*/) { squadListPrint(*this, kSchoolSquads[2]); }
void TFrmAthlete::mAthleteTotal4Click(QObject* /*Sender*/) { squadListPrint(*this, kSchoolSquads[3]); }
void TFrmAthlete::mAthleteTotal5Click(QObject* /*Sender*/) { squadListPrint(*this, kSchoolSquads[4]); }
