// The coach tree's report menu on a training-base school's athlete page: its
// items, which of them the selected tree item enables, and the coach and
// squad lists its items export, chosen as a user chooses them (a click on
// the tree, a right click, the item) and checked on the recorded library
// call, on the SQL the stand-in ran and on the rows it found in the demo data.
#include "AthleteReportTestSupport.h"

#include "DataModule_TreeBuild.h"
#include "ShellOpen.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QPainter>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstdlib>

namespace {

const char* const kSquadCoachFields =
    "GroupSport;Name;coachclass;Gender;Birth;Nation;Local;Education;Degree;GraduateTime;WorkTime;UnitTime;Duty;"
    "DutyTime;Professional;ProfessionalTime;DutyType;DutyLevel;Politics;PoliticsTime;Remark";
const char* const kSquadCoachHeadings = "部门;姓名;类别;性别;出生;民族;籍贯;学历;学位;毕业时间;参加工\r作时间;入本单\r位时间;"
                                        "岗位职务;任职时间;职称职级;职称时间;岗位类别;岗位等级;政治面貌;党团时间;备注";
const char* const kSquadCoachSpecs =
    "48KC;48C;40C;32C;40C;40C;40C;40C;40C;40C;40C;40C;80C;40C;60C;40C;60C;60C;40C;32C;40C";

struct SquadTestColumns {
    const char* fields;
    const char* headings;
    const char* specs;
};
const SquadTestColumns kSquadFormalSet{"fCSXM;Type;fXM;fXB;Birth;fQG;fBKDD;FromUnit;fXRXSJ;fcxsj;fSFZ;Remark",
                                       "项目;类别;姓名;性别;出生;籍贯;文化程度;招收地区;入队时间;集训时间;身份证号;备注",
                                       "60KC;48C;48C;32C;48C;48C;48C;48C;48C;48C;120C;60C"};
const SquadTestColumns kSquadTrainingSet{
    "fCSXM;Type;fXM;fXB;Birth;fQG;fBKDD;FromUnit;fXRXSJ;fcxsj;fSFZ;TriningStart;TrainingEnd;Quality;Remark",
    "项目;类别;姓名;性别;出生;籍贯;文化程度;招收地区;入队时间;集训时间;身份证号;集训开始;集训截止;集训状态;备注",
    "60KC;48C;48C;32C;48C;48C;48C;48C;48C;48C;120C;48C;48C;48C;60C"};
const SquadTestColumns kSquadCoachAthleteSet{kSquadTrainingSet.fields, kSquadTrainingSet.headings,
                                             "60KC;40C;48C;32C;48C;48C;48C;48C;48C;48C;120C;48C;48C;48C;60C"};
const SquadTestColumns kSquadRetiredSet{
    "fCSXM;Type;fXM;fXB;Birth;fQG;fBKDD;FromUnit;fXRXSJ;fcxsj;fSFZ;leaveschoolDate;Remark",
    "项目;类别;姓名;性别;出生;籍贯;文化程度;招收地区;入队时间;集训时间;身份证号;退役时间;备注",
    "60KC;48C;48C;32C;48C;48C;48C;48C;48C;48C;120C;48C;60C"};
const SquadTestColumns kSquadCoachSet{kSquadCoachFields, kSquadCoachHeadings, kSquadCoachSpecs};

const char* const kSquadSchool = "示范市体育运动学校";

}  // namespace

class AthleteSquadReportTest : public AthleteReportTest {
protected:
    // As the main window opens a training-base school's athlete function.
    void openCoachTree()
    {
        logInAsSchoolUser(6);
        page->SetAthleteContext(30, "S0002", 12, 0, QString(), false, true, false, 12, -1);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(6);
        page->OpenAthletePage(nullptr);
        ASSERT_TRUE(page->treeCoachs->isVisible());
        page->treeCoachs->expandAll();
        calls();
        server().clearRequests();
        DialogService::ClearShownTexts();
    }

    // The tree's item whose text begins so.
    QTreeWidgetItem* treeItem(const char* text) const
    {
        for (QTreeWidgetItemIterator it(page->treeCoachs); *it; ++it)
            if ((*it)->text(0).startsWith(u8(text)))
                return *it;
        ADD_FAILURE() << text << " is not in the tree";
        return nullptr;
    }

    QPoint pointOf(QTreeWidgetItem* item) const
    {
        page->treeCoachs->scrollToItem(item);
        return page->treeCoachs->visualItemRect(item).center();
    }

    void clickTree(const char* text)
    {
        QTreeWidgetItem* item = treeItem(text);
        ASSERT_TRUE(item);
        QTest::mouseClick(page->treeCoachs->viewport(), Qt::LeftButton, {}, pointOf(item));
    }

    // A right click at the point: the press, then the context menu the window system sends.
    void rightClickTree(const QPoint& at)
    {
        QWidget* viewport = page->treeCoachs->viewport();
        QTest::mouseClick(viewport, Qt::RightButton, {}, at);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &menu);
        ASSERT_TRUE(waitUntil([&] { return page->pmReport_School_Coach->isVisible(); }, 2000));
    }

    // The menu's five switched items and the coach training entry, enabled or not.
    std::vector<bool> itemStates() const
    {
        std::vector<bool> out;
        for (const char* name : {"mCoachTotal", "mCoachTotal_Group", "mAthleteTotal_Coach", "mAthleteTotal_Group",
                                 "mAthleteTotal", "mTraining_Coach"})
            out.push_back(action(name)->isEnabled());
        return out;
    }

    // A click on the tree item, a right click on it (or on another) and the
    // menu item, opening the sub-menu first when the item stands in one.
    void chooseList(const char* treeText, const char* subMenu, const char* item, const char* rightClicked = nullptr)
    {
        clickTree(treeText);
        QTreeWidgetItem* chosen = treeItem(rightClicked ? rightClicked : treeText);
        ASSERT_TRUE(chosen);
        rightClickTree(pointOf(chosen));
        QMenu* menu = page->pmReport_School_Coach;
        if (subMenu) {
            QAction* open = action(subMenu);
            ASSERT_TRUE(open && open->isEnabled()) << subMenu;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(open).center());
            menu = open->menu();
            ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }, 2000)) << subMenu;
        }
        clickMenuItem(menu, item);
        if (subMenu)
            page->pmReport_School_Coach->close();
    }

    // The one PDF list exported since the last take: its arguments from the field list on, and the rows.
    struct Export {
        QStringList args;
        std::optional<JsonValue> rows;
    };
    Export exported(const char* fields)
    {
        const auto list = calls();
        EXPECT_EQ(list.size(), 1u);
        if (list.size() != 1 || list[0].name != "StandardTablePDF") {
            ADD_FAILURE() << "no PDF list";
            return {};
        }
        // The rows' JSON comes first and may hold a "|" of its own.
        const QString all = list[0].args.join(u'|');
        const int at = all.indexOf(u'|' + u8(fields) + u'|');
        EXPECT_GE(at, 0);
        return {all.mid(at + 1).split(u'|'), JsonValue::parse(all.left(at).toStdString())};
    }

    static QStringList column(const std::optional<JsonValue>& rows, const char* key)
    {
        QStringList out;
        for (std::size_t i = 0; rows && i < rows->size(); ++i)
            out << TDM::ArrayText(&*rows, static_cast<int>(i), QString::fromLatin1(key));
        return out;
    }

    static QStringList u8List(const std::vector<const char*>& texts)
    {
        QStringList out;
        for (const char* t : texts)
            out << u8(t);
        return out;
    }

    // The SQL of the list's query.
    QString lastSql()
    {
        const auto sent = server().requests("APP_Open_Sql");
        return sent.empty() ? QString() : QString::fromStdString(sent.back().sqlText);
    }
};

TEST_F(AthleteSquadReportTest, TheMenuHoldsTheListsAboveTheCoachTrainingEntry)
{
    auto items = [](const QMenu* menu) {
        QStringList out;
        for (const QAction* a : menu->actions())
            out << a->objectName() + u'=' + (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    EXPECT_EQ(items(page->pmReport_School_Coach),
              QStringList({"mCoachTotal=" + u8("打印全部教练员名单"), "mCoachTotal_Group=" + u8("打印项目(中心)教练员名单"),
                           "mAthleteTotal_Coach=" + u8("打印教练员带训运动员名单"),
                           "mAthleteTotal_Group=" + u8("打印项目(中心)运动员名单"),
                           "mAthleteTotal=" + u8("打印全部运动员名单"), "MenuItem33=-",
                           "mTraining_Coach=" + u8("教练员集训登记")}));
    const QStringList texts = u8List(
        {"正式运动员名单", "集训运动员名单", "临时集训运动员名单", "全部在训运动员名单", "已退役/输送运动员名单"});
    for (const char* sub : {"mAthleteTotal_Group", "mAthleteTotal"}) {
        QStringList expected;
        for (int i = 0; i < 5; ++i)
            expected << QString::fromLatin1(sub) + QString::number(i + 1) + u'=' + texts[i];
        EXPECT_EQ(items(action(sub)->menu()), expected) << sub;
    }
}

// Right clicks on the tree, in this order: the items follow the level of the
// selected item; without one they keep what the last popup gave them.
TEST_F(AthleteSquadReportTest, ThePopupEnablesItsItemsByTheSelectedTreeLevel)
{
    openCoachTree();
    struct Case {
        const char* at;  // the tree item right-clicked; none: the free space below the items
        std::vector<bool> enabled;  // coach lists, coach's athletes, group squads, school squads, coach training
    };
    const Case cases[] = {
        {nullptr, {true, true, true, true, true, true}},  // no selection yet: all as created
        {"示范市体育运动学校", {true, false, false, false, true, false}},
        {nullptr, {true, false, false, false, true, false}},
        {"田径训练中心", {true, true, false, true, true, false}},
        {"周文斌", {true, true, true, true, true, true}},
        {"乒乓球", {true, true, false, true, true, false}},  // a sport without a group
        {"冯德胜", {true, true, true, true, true, true}},
    };
    QTreeWidget* tree = page->treeCoachs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at ? c.at : "free space");
        QPoint at;
        if (c.at) {
            at = pointOf(treeItem(c.at));
        } else {
            // The free space selects nothing; the tree is reloaded as a new opening does.
            page->LoadCoachTree();
            tree->expandAll();
            at = QPoint(20, tree->viewport()->height() - 5);
            ASSERT_FALSE(tree->itemAt(at));
        }
        rightClickTree(at);
        EXPECT_EQ(tree->selectedItems().isEmpty(), c.at == nullptr);
        EXPECT_EQ(itemStates(), c.enabled);
        // The two sub-menus' own items are never switched off.
        for (const char* sub : {"mAthleteTotal_Group", "mAthleteTotal"})
            for (const QAction* a : action(sub)->menu()->actions())
                EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        page->pmReport_School_Coach->close();
    }
}

// Each list chosen from the tree as a user does: the recorded call, fragments
// of its SQL and the demo rows it lists (name and squad status label).
TEST_F(AthleteSquadReportTest, EveryListExportsItsColumnsTitleAndRows)
{
    struct Case {
        const char* tree;     // the tree item clicked, then right-clicked
        const char* subMenu;  // the sub-menu the item stands in
        const char* item;
        const SquadTestColumns& columns;
        const char* title;  // after the school's name
        const char* subtitle;
        std::vector<const char*> fragments;
        std::vector<const char*> names;  // fXM, or Name for the coach lists
        std::vector<const char*> types;  // Type, or GroupSport for the coach lists
    };
    const Case cases[] = {
        {"田径训练中心", nullptr, "mCoachTotal", kSquadCoachSet, "教练员名单", "",
         {" where a.OrgID='DEMO01' and a.StaffType=23 and a.OrgSchoolID='SCH01' order by GroupSport,a.Name"},
         {"冯德胜", "吴建峰", "郑光明", "周文斌", "李卫东"},
         {"乒乓球", "水上训练中心", "水上训练中心", "田径训练中心", "田径训练中心"}},
        {"水上训练中心", nullptr, "mCoachTotal_Group", kSquadCoachSet, "教练员名单", "水上训练中心",
         {" and isnull(c.GroupName,a.Sport)='水上训练中心' order by"},
         {"吴建峰", "郑光明"},
         {"水上训练中心", "水上训练中心"}},
        // Every status, ordered by sport, status and name; no group join.
        {"周文斌", nullptr, "mAthleteTotal_Coach", kSquadCoachAthleteSet, "教练员带训运动员名单", "周文斌",
         {" and a.fGlid in (select AthleteID from Info_Athlete_Staff where OrgID='DEMO01' and StaffID='S0101' and "
          "IsInDuty<>0) order by a.fCSXM,b.AthleteFlag,a.fXM"},
         {"蒋诗涵", "汪昊", "范宏伟"},
         {"已输送", "正式", "已退役"}},
        {"田径训练中心", "mAthleteTotal_Group", "mAthleteTotal_Group1", kSquadFormalSet, "正式运动员名单", "田径训练中心",
         {" and b.AthleteFlag=0 and isnull(d.GroupName,a.fCSXM)='田径训练中心' order by"},
         {"姚泽宇", "汪昊"},
         {"正式", "正式"}},
        {"水上训练中心", "mAthleteTotal_Group", "mAthleteTotal_Group2", kSquadTrainingSet, "集训运动员名单", "水上训练中心",
         {" and b.AthleteFlag=1 and isnull(d.GroupName,a.fCSXM)='水上训练中心' order by"},
         {"董慧敏"},
         {"集训"}},
        {"田径训练中心", "mAthleteTotal_Group", "mAthleteTotal_Group3", kSquadTrainingSet, "临时集训运动员名单", "田径训练中心",
         {" and b.AthleteFlag=2 and "}, {"万俊杰"}, {"临时集训"}},
        // Status 3 counts as in training, without a label.
        {"田径训练中心", "mAthleteTotal_Group", "mAthleteTotal_Group4", kSquadTrainingSet, "在训运动员名单", "田径训练中心",
         {" and b.AthleteFlag<8 and "},
         {"姚泽宇", "汪昊", "崔鑫", "万俊杰", "曾鹏"},
         {"正式", "正式", "集训", "临时集训", ""}},
        // A sport that is no group's team stands as its own group.
        {"乒乓球", "mAthleteTotal_Group", "mAthleteTotal_Group5", kSquadRetiredSet, "已退役/输送运动员名单", "乒乓球",
         {" and b.AthleteFlag>=8 and isnull(d.GroupName,a.fCSXM)='乒乓球' order by"},
         {"蒋诗涵"},
         {"已输送"}},
        {"示范市体育运动学校", "mAthleteTotal", "mAthleteTotal1", kSquadFormalSet, "正式运动员名单", "",
         {" where a.OrgID='DEMO01' and a.SchoolID='SCH01' and b.AthleteFlag=0 order by a.fCSXM,b.AthleteFlag,a.fXM"},
         {"杨倩", "毛秋月", "薛丹", "姚泽宇", "汪昊", "邹涛"},
         {"正式", "正式", "正式", "正式", "正式", "正式"}},
        {"示范市体育运动学校", "mAthleteTotal", "mAthleteTotal2", kSquadTrainingSet, "集训运动员名单", "",
         {" and b.AthleteFlag=1 order by"},
         {"莫露", "董慧敏", "崔鑫", "魏晨"},
         {"集训", "集训", "集训", "集训"}},
        {"示范市体育运动学校", "mAthleteTotal", "mAthleteTotal3", kSquadTrainingSet, "临时集训运动员名单", "",
         {" and b.AthleteFlag=2 order by"},
         {"段慧敏", "万俊杰"},
         {"临时集训", "临时集训"}},
        {"示范市体育运动学校", "mAthleteTotal", "mAthleteTotal4", kSquadTrainingSet, "在训运动员名单", "",
         {" and b.AthleteFlag<8 order by"},
         {"杨倩", "毛秋月", "莫露", "薛丹", "董慧敏", "段慧敏", "姚泽宇", "汪昊", "崔鑫", "万俊杰", "曾鹏",
          "邹涛", "魏晨"},
         {"正式", "正式", "集训", "正式", "集训", "临时集训", "正式", "正式", "集训", "临时集训", "", "正式", "集训"}},
        // Status 10 is retired or transferred, without a label.
        {"示范市体育运动学校", "mAthleteTotal", "mAthleteTotal5", kSquadRetiredSet, "已退役/输送运动员名单", "",
         {" and b.AthleteFlag>=8 order by"},
         {"蒋诗涵", "武雅婷", "孔心怡", "王佩瑶", "严峰", "曹鸿涛", "范宏伟"},
         {"已输送", "已输送", "已退役", "", "已输送", "已退役", "已退役"}},
    };
    openCoachTree();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        chooseList(c.tree, c.subMenu, c.item);
        const Export e = exported(c.columns.fields);
        EXPECT_EQ(e.args, QStringList({u8(c.columns.fields), u8(c.columns.headings), u8(c.columns.specs), QString(),
                                       u8(kSquadSchool) + u8(c.title), u8(c.subtitle), QString(), "0", "1", "32"}));
        const QString sql = lastSql();
        for (const char* f : c.fragments)
            EXPECT_TRUE(sql.contains(u8(f))) << f << "\nin " << sql.toStdString();
        const bool coaches = &c.columns == &kSquadCoachSet;
        EXPECT_EQ(column(e.rows, coaches ? "Name" : "fXM"), u8List(c.names));
        EXPECT_EQ(column(e.rows, coaches ? "GroupSport" : "Type"), u8List(c.types));
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    }
}

TEST_F(AthleteSquadReportTest, AGroupSquadListsWholeQueryAndItsShownColumns)
{
    openCoachTree();
    chooseList("田径训练中心", "mAthleteTotal_Group", "mAthleteTotal_Group5");
    const Export e = exported(kSquadRetiredSet.fields);
    EXPECT_EQ(
        lastSql(),
        u8("select isnull(d.GroupName,a.fCSXM) as GroupSport,a.fCSXM,a.fXM,a.fXB,left(a.fCSLY,7) as Birth,fQG,fBKDD,"
           "case when isnull(b.FromCounty,'')<>'' then b.FromCounty else b.fromUnit end as FromUnit,"
           "left(a.fcxsj,7) as fCXSJ,left(a.fXRXSJ,7) as fXRXSJ,fSFZ,Remark,left(TeamDate,7) as TriningStart,"
           "left(TeamDateEnd,7) as TrainingEnd,Quality,a.fXJLXM,left(b.leaveschoolDate,7) as leaveschoolDate,"
           "case b.AthleteFlag when 0 then '正式' when 1 then '集训' when 2 then '临时集训' when 8 then '已输送' "
           "when 9 then '已退役' else '' end as Type"
           " from tbAthlete_Info a left outer join tbAthlete_Info_School b on a.OrgID=b.OrgID and a.fGlid=b.AthleteID"
           " left outer join (School..Info_Master_Group_Team c left outer join School..Info_Master_Group d"
           " on c.schoolid=d.schoolid and c.GroupID=d.GroupID) on a.SchoolID=c.schoolid and a.fCSXM=c.TeamName"
           " where a.OrgID='DEMO01' and a.SchoolID='SCH01' and b.AthleteFlag>=8"
           " and isnull(d.GroupName,a.fCSXM)='田径训练中心' order by a.fCSXM,b.AthleteFlag,a.fXM"));
    // The retired list shows the month of leaving; an empty FromCounty shows the sending unit.
    EXPECT_EQ(column(e.rows, "fXM"), u8List({"严峰", "曹鸿涛"}));
    EXPECT_EQ(column(e.rows, "leaveschoolDate"), QStringList({"2023-09", "2024-07"}));
    EXPECT_EQ(column(e.rows, "FromUnit"), u8List({"示范市第二中学", "示范县体育局"}));
}

TEST_F(AthleteSquadReportTest, TheCoachListsWholeQuery)
{
    openCoachTree();
    chooseList("田径训练中心", nullptr, "mCoachTotal_Group");
    const Export e = exported(kSquadCoachFields);
    EXPECT_EQ(lastSql(),
              u8("select isnull(c.GroupName,a.Sport) as GroupSport,a.Name,a.coachclass,a.Gender,left(a.Birthday,7) as "
                 "Birth,a.Nation,a.Local,a.School,a.Major,a.Education,a.Degree,left(a.GraduateTime,7) as GraduateTime,"
                 "a.Politics,left(a.PoliticsTime,4) as PoliticsTime,left(a.TeacherAge,7) as WorkTime,"
                 "left(a.UnitTime,7) as UnitTime,a.Duty,left(a.DutyTime,7) as DutyTime,a.Professional,"
                 "left(a.ProfessionalTime,7) as ProfessionalTime,a.DutyType,a.DutyLevel,a.idcard,a.Remark"
                 " from Info_Staff a left outer join (School..Info_Master_Group_Team b left outer join "
                 "School..Info_Master_Group c on b.schoolid=c.schoolid and b.GroupID=c.GroupID) on "
                 "a.OrgSchoolID=b.schoolid and a.Sport=b.TeamName"
                 " where a.OrgID='DEMO01' and a.StaffType=23 and a.OrgSchoolID='SCH01'"
                 " and isnull(c.GroupName,a.Sport)='田径训练中心' order by GroupSport,a.Name"));
    EXPECT_EQ(column(e.rows, "Name"), u8List({"周文斌", "李卫东"}));
    EXPECT_EQ(column(e.rows, "Birth"), QStringList({"1980-01", "1982-07"}));
    EXPECT_EQ(column(e.rows, "PoliticsTime"), QStringList({"", "2003"}));
}

// A coach user: the coach lists need power 3 and then show his own group;
// the school's squads follow the coach scope.
TEST_F(AthleteSquadReportTest, ACoachUserSeesHisOwnGroupOrAthletes)
{
    openCoachTree();
    LoginRecord& login = DM->Login;
    login.userflag = 23;
    login.userpower = 3;
    login.coachsportgroup = u8("水上训练中心");
    login.coachgroup = u8("田径训练中心");
    chooseList("示范市体育运动学校", nullptr, "mCoachTotal");
    EXPECT_EQ(column(exported(kSquadCoachFields).rows, "Name"), u8List({"吴建峰", "郑光明"}));
    EXPECT_TRUE(lastSql().contains(u8(" and isnull(c.GroupName,a.Sport)='水上训练中心' order by")));

    chooseList("示范市体育运动学校", "mAthleteTotal", "mAthleteTotal1");
    EXPECT_EQ(column(exported(kSquadFormalSet.fields).rows, "fXM"), u8List({"姚泽宇", "汪昊"}));
    EXPECT_TRUE(lastSql().contains(u8(" and b.AthleteFlag=0 and a.fCSXM in (select distinct a.TeamName from "
                                      "School..Info_Master_Group_Team a left join School..Info_Master_Group b")));

    // Power 0: no coach list at all, and only the athletes linked to him now.
    login.userpower = 0;
    login.staffid = "S0101";
    chooseList("田径训练中心", nullptr, "mCoachTotal");
    chooseList("田径训练中心", nullptr, "mCoachTotal_Group");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList(2, u8("没有打印该名单的权限！")));
    DialogService::ClearShownTexts();
    chooseList("示范市体育运动学校", "mAthleteTotal", "mAthleteTotal5");
    EXPECT_EQ(column(exported(kSquadRetiredSet.fields).rows, "fXM"), u8List({"蒋诗涵", "范宏伟"}));
    EXPECT_TRUE(lastSql().contains(" and a.fGlid in (select AthleteID from Info_Athlete_Staff where OrgID='DEMO01' "
                                   "and StaffID='S0101' and IsInDuty<>0) "));
}

// Without a chosen group or coach the lists that need one print nothing and
// say what to choose.
TEST_F(AthleteSquadReportTest, ListsWithoutTheirGroupOrCoachDoNothing)
{
    openCoachTree();
    page->GroupSport.clear();
    page->CoachFilter.clear();
    for (const char* item : {"mCoachTotal_Group", "mAthleteTotal_Coach", "mAthleteTotal_Group1",
                             "mAthleteTotal_Group2", "mAthleteTotal_Group3", "mAthleteTotal_Group4",
                             "mAthleteTotal_Group5"}) {
        SCOPED_TRACE(item);
        DialogService::ClearShownTexts();
        trigger(item);
        EXPECT_TRUE(calls().empty());
        EXPECT_TRUE(server().requests("APP_Open_Sql").empty());
        const char* choose = QByteArray(item) == "mAthleteTotal_Coach" ? "请先在左侧选择教练员！" : "请先在左侧选择项目(中心)！";
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(choose)});
    }
}

// Quotes in the organisation, school, group, coach and coach's group are
// doubled; the texts run on the stand-in and find nothing, which the data
// module says.
TEST_F(AthleteSquadReportTest, QuotesInTheValuesAreDoubled)
{
    openCoachTree();
    DM->Login.orgid = "DE'MO";
    page->PageSchoolId = "SCH'01";
    page->GroupSport = u8("田径'中心");
    page->CoachFilter = "S'0101";
    struct Case {
        const char* item;
        std::vector<const char*> fragments;
    };
    const Case cases[] = {
        {"mCoachTotal", {" where a.OrgID='DE''MO' and a.StaffType=23 and a.OrgSchoolID='SCH''01' order by"}},
        {"mCoachTotal_Group", {" and isnull(c.GroupName,a.Sport)='田径''中心' order by"}},
        {"mAthleteTotal_Coach",
         {" where a.OrgID='DE''MO' and a.SchoolID='SCH''01' and a.fGlid in (select AthleteID from Info_Athlete_Staff "
          "where OrgID='DE''MO' and StaffID='S''0101' and IsInDuty<>0)"}},
        {"mAthleteTotal_Group4", {" and b.AthleteFlag<8 and isnull(d.GroupName,a.fCSXM)='田径''中心' order by"}},
        {"mAthleteTotal2", {" where a.OrgID='DE''MO' and a.SchoolID='SCH''01' and b.AthleteFlag=1 order by"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        server().clearRequests();
        DialogService::ClearShownTexts();
        trigger(c.item);
        const QString sql = lastSql();
        for (const char* f : c.fragments)
            EXPECT_TRUE(sql.contains(u8(f))) << f << "\nin " << sql.toStdString();
        EXPECT_EQ(rowsOn(sql, "GroupSport"), 0);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("没有查询数据！")});
        EXPECT_TRUE(calls().empty());
    }

    // A coach's own group with a quote, in the coach list and the coach scope.
    DM->Login.orgid = "DEMO01";
    page->PageSchoolId = "SCH01";
    DM->Login.userflag = 23;
    DM->Login.userpower = 3;
    DM->Login.coachsportgroup = u8("水上'中心");
    DM->Login.coachgroup = u8("田径'中心");
    trigger("mCoachTotal");
    EXPECT_TRUE(lastSql().contains(u8(" and isnull(c.GroupName,a.Sport)='水上''中心' order by")));
    trigger("mAthleteTotal3");
    EXPECT_TRUE(lastSql().contains(u8(" and b.GroupName='田径''中心') ")));
    EXPECT_EQ(rowsOn(lastSql(), "GroupSport"), 0);
}

// The menu opened on another item than the one clicked last lists that item's group or coach.
TEST_F(AthleteSquadReportTest, TheListsFollowTheItemTheMenuOpensOn)
{
    openCoachTree();
    chooseList("田径训练中心", "mAthleteTotal_Group", "mAthleteTotal_Group1", "水上训练中心");
    Export e = exported(kSquadFormalSet.fields);
    EXPECT_EQ(e.args.value(5), u8("水上训练中心"));
    EXPECT_EQ(column(e.rows, "fXM"), u8List({"薛丹"}));

    chooseList("周文斌", nullptr, "mAthleteTotal_Coach", "吴建峰");
    e = exported(kSquadCoachAthleteSet.fields);
    EXPECT_EQ(e.args.value(5), u8("吴建峰"));
    EXPECT_EQ(column(e.rows, "fXM"), u8List({"武雅婷"}));

    // A group double-clicked for the athlete list keeps its group mark.
    QTreeWidgetItem* group = treeItem("水上训练中心");
    QTest::mouseClick(page->treeCoachs->viewport(), Qt::LeftButton, {}, pointOf(group));
    QTest::mouseDClick(page->treeCoachs->viewport(), Qt::LeftButton, {}, pointOf(group));
    ASSERT_EQ(page->CoachFilter, "XX");
    rightClickTree(pointOf(group));
    page->pmReport_School_Coach->close();
    EXPECT_EQ(page->CoachFilter, "XX");
}

// The real report library writes the list as a PDF and the client opens it.
// With SQUADS_SHOT set, the coach tree's menu is saved there as a picture and
// the PDF beside it.
TEST_F(AthleteSquadReportTest, TheRealLibraryWritesTheListAsAPdf)
{
    DM->CloseReportModule();
    LibraryLoader::UseFolder(QCoreApplication::applicationDirPath());
    ShellOpen::UseScript(true);
    ShellOpen::ClearOpened();
    openCoachTree();
    const char* shot = std::getenv("SQUADS_SHOT");
    if (shot) {
        clickTree("田径训练中心");
        rightClickTree(pointOf(treeItem("田径训练中心")));
        QMenu* menu = page->pmReport_School_Coach;
        QAction* group = action("mAthleteTotal_Group");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(group).center());
        ASSERT_TRUE(waitUntil([&] { return group->menu()->isVisible(); }, 2000));
        QPixmap picture = page->window()->grab();
        QPainter painter(&picture);
        painter.drawPixmap(page->window()->mapFromGlobal(menu->pos()), menu->grab());
        painter.drawPixmap(page->window()->mapFromGlobal(group->menu()->pos()), group->menu()->grab());
        painter.end();
        picture.save(QString::fromLocal8Bit(shot));
        menu->close();
    }
    chooseList("田径训练中心", "mAthleteTotal_Group", "mAthleteTotal_Group4");
    ASSERT_TRUE(waitUntil([] { return !ShellOpen::OpenedUrls().isEmpty(); }, 20000));
    const QString pdf = ShellOpen::OpenedUrls().constFirst().toLocalFile();
    EXPECT_TRUE(pdf.contains(u8("示范市体育运动学校在训运动员名单"))) << pdf.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
    EXPECT_TRUE(file.read(5) == "%PDF-");
    file.close();
    if (shot)
        QFile::copy(pdf, QString::fromLocal8Bit(shot) + ".pdf");
    ShellOpen::ClearOpened();
    ShellOpen::UseScript(false);
}
