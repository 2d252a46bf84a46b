// A sports school's coach tree and its competition-results tree.
#include "DataModule.h"
#include "DataModule_TreeBuild.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

// Info_staff c with the coach's training group, e, found through the school's
// group teams by the coach's sport.
const QString kCoachFrom = QStringLiteral(
    " from info_staff c left outer join (School..Info_Master_Group_Team d left outer join School..Info_Master_Group e"
    " on d.schoolid=e.schoolid and d.GroupID=e.GroupID) on c.OrgSchoolID=d.schoolid and c.Sport=d.TeamName");
const QString kGroupLabel = QStringLiteral("isnull(e.groupname,c.sport)");
// Matches no group: a coach whose own group is unknown sees nothing.
const QString kNoGroup = QStringLiteral("XX");

QString MarkedTitle(const QString& title)
{
    static const std::pair<const char*, const char*> marks[] = {
        {"国家教练", "国家"}, {"高级教练", "高教"}, {"助理教练", "助教"}};
    for (const auto& [longForm, mark] : marks) {
        const QString from = QString::fromUtf8(longForm);
        if (title.contains(from))
            return TDM::ReplaceText(title, from, QString::fromUtf8(mark));
    }
    return title;
}

}  // namespace

QString TDM::GameClassRankSql(const QString& column)
{
    static const char* const patterns[] = {"奥运", "世界", "国际", "亚洲", "全运", "全国", "省运", "省"};
    QString sql = QStringLiteral("case");
    int rank = 1;
    for (const char* pattern : patterns)
        sql += QStringLiteral(" when ") + column + QStringLiteral(" like ")
               + TInterfaceFunc::QuotedSql(QLatin1Char('%') + QString::fromUtf8(pattern) + QLatin1Char('%'))
               + QStringLiteral(" then ") + QString::number(rank++);
    return sql + QStringLiteral(" else 9 end");
}

int TDM::FillCoachTree(QTreeWidget* tree, const QString& schoolId, const QString& caption, int& level)
{
    if (!tree || schoolId.isEmpty())
        return 0;

    const QString staffWhere = QStringLiteral(" where c.OrgID=") + TInterfaceFunc::QuotedSql(Login.orgid)
                               + QStringLiteral(" and c.StaffType=23");
    QString restriction;
    bool lookupFailed = false;
    if (Login.userflag == 23 && Login.userpower == 3) {
        const JsonValue* own = QuerySql(QStringLiteral("GroupName;StaffID;Name"),
                                        QStringLiteral("select ") + kGroupLabel
                                            + QStringLiteral(" as GroupName,c.StaffID,c.Name") + kCoachFrom
                                            + staffWhere + QStringLiteral(" and c.StaffID=")
                                            + TInterfaceFunc::QuotedSql(Login.staffid));
        // The restriction holds when the own group cannot be read.
        lookupFailed = !own;
        restriction = ArrayText(own, 0, "GroupName");
        if (restriction.isEmpty())
            restriction = kNoGroup;
    } else if (Login.userflag == 23 && Login.userpower == 0) {
        restriction = kNoGroup;
    }

    TreeBuild::FillScope scope(*this, tree, TreeBuild::FillScope::WaitCursor);
    const JsonValue* rows = nullptr;
    if (!lookupFailed) {
        QString sql = QStringLiteral("select ") + kGroupLabel
                      + QStringLiteral(" as GroupName,c.StaffID,c.Name,e.groupname as GroupName1,c.Sport,"
                                       "c.CoachClass,c.Professional")
                      + kCoachFrom + staffWhere + QStringLiteral(" and c.OrgSchoolID=")
                      + TInterfaceFunc::QuotedSql(schoolId);
        if (!restriction.isEmpty())
            sql += QStringLiteral(" and ") + kGroupLabel + QLatin1Char('=') + TInterfaceFunc::QuotedSql(restriction);
        sql += QStringLiteral(" order by ") + kGroupLabel + QStringLiteral(",c.name");
        rows = QuerySql(QStringLiteral("GroupName;StaffID;Name;GroupName1;Sport;CoachClass;Professional"), sql);
    }

    tree->clear();
    QTreeWidgetItem* root = TreeBuild::AddItem(nullptr, caption);
    const int count = TreeBuild::RowsCount(rows);
    std::vector<TreeBuild::Level> levels{
        {[&](int i) { return ArrayText(rows, i, "GroupName"); },
         [&](QTreeWidgetItem* parent, int i) {
             return TreeBuild::AddItem(parent, ArrayText(rows, i, "GroupName"),
                                       TreeBuild::NodeObject({{"groupname", ArrayText(rows, i, "GroupName1")},
                                                              {"sport", ArrayText(rows, i, "Sport")},
                                                              {"groupsport", ArrayText(rows, i, "GroupName")}}));
         },
         [](int children, int) { return TreeBuild::CountSuffix(children, QStringLiteral("人")); }},
        {{},
         [&](QTreeWidgetItem* parent, int i) {
             QString text = ArrayText(rows, i, "Name");
             const QString coachClass = ArrayText(rows, i, "CoachClass");
             const QString title = ArrayText(rows, i, "Professional");
             if (!coachClass.isEmpty() || !title.isEmpty())
                 text += QStringLiteral("【") + MarkedTitle(title) + coachClass + QStringLiteral("】");
             return TreeBuild::AddItem(parent, text,
                                       TreeBuild::NodeObject({{"staffid", ArrayText(rows, i, "StaffID")},
                                                              {"name", ArrayText(rows, i, "Name")},
                                                              {"groupsport", ArrayText(rows, i, "GroupName")}}));
         },
         {}},
    };
    TreeBuild::BuildLevels(root, count, levels, [](int, int coaches) {
        return QStringLiteral("【共") + QString::number(coaches) + QStringLiteral("人】");
    });

    level = 3;
    TreeBuild::AttachRoot(tree, root, true);
    return count;
}

int TDM::FillGameResultTree(QTreeWidget* tree, const QString& schoolId, const QString& caption, int& level)
{
    if (!tree || schoolId.isEmpty())
        return 0;

    const QString school = TInterfaceFunc::QuotedSql(schoolId);
    const QString rank = GameClassRankSql(QStringLiteral("a.gameClass"));
    QString sql;
    if (Login.orgfunctype == 0 || Login.orgfunctype == 6) {
        const QString org = TInterfaceFunc::QuotedSql(Login.orgid);
        const QString staff = TInterfaceFunc::QuotedSql(Login.staffid);
        sql = QStringLiteral("select a.EnrollYear,min(a.gameClass) as gameClass,a.gameName,count(*) as Counts,") + rank
              + QStringLiteral(" as GameType from IRS_GameResult_Athlete a where a.OrgID=") + org
              + QStringLiteral(" and a.SchoolID=") + school + QStringLiteral(" and a.Type in (0,1)");
        if (Login.userflag == 23 && Login.userpower == 3)
            sql += QStringLiteral(" and (a.SportName=") + TInterfaceFunc::QuotedSql(Login.sport)
                   + QStringLiteral(" or a.SportName in (select SportName from Info_Staff_Sports where OrgID=") + org
                   + QStringLiteral(" and StaffID=") + staff + QStringLiteral("))");
        else if (Login.userflag == 23)
            sql += QStringLiteral(" and a.Athleteid in (select AthleteID from Info_Athlete_Staff where OrgID=") + org
                   + QStringLiteral(" and StaffID=") + staff + QStringLiteral(" and IsInDuty<>0)");
        sql += QStringLiteral(" group by a.EnrollYear,") + rank + QStringLiteral(",a.gameName order by a.EnrollYear desc,")
               + rank + QStringLiteral(",a.gameName");
    } else {
        const QString year = QStringLiteral("substring(a.gameDate,1,4)");
        sql = QStringLiteral("select ") + year
              + QStringLiteral(" as EnrollYear,min(a.gameClass) as gameClass,a.gameName,count(*) as Counts,") + rank
              + QStringLiteral(" as GameType from School..Result_Game a where a.SchoolID=") + school
              + QStringLiteral(" group by ") + year + QLatin1Char(',') + rank + QStringLiteral(",a.gameName order by ")
              + year + QLatin1Char(',') + rank + QStringLiteral(",a.gameName");
    }

    TreeBuild::FillScope scope(*this, tree, TreeBuild::FillScope::WaitCursor);
    const JsonValue* rows = QuerySql(QStringLiteral("EnrollYear;gameClass;gameName;Counts"), sql);

    tree->clear();
    QTreeWidgetItem* root = TreeBuild::AddItem(nullptr, caption + QStringLiteral("参赛成绩"));
    struct Open {
        QTreeWidgetItem* item = nullptr;
        QString key;
        int games = 0, entries = 0;
    } year, gameClass;
    const auto close = [](Open& open) {
        if (open.item)
            open.item->setText(0, open.item->text(0)
                                      + TreeBuild::CountSuffix(open.games, QStringLiteral("项赛事"), open.entries,
                                                               QStringLiteral("人次")));
        open = Open();
    };

    const int count = TreeBuild::RowsCount(rows);
    for (int i = 0; i < count; ++i) {
        const QString enrollYear = ArrayText(rows, i, "EnrollYear");
        const QString className = ArrayText(rows, i, "gameClass");
        if (!year.item || enrollYear != year.key) {
            close(gameClass);
            close(year);
            year.item = TreeBuild::AddItem(root, enrollYear + QStringLiteral("年度"));
            year.key = enrollYear;
        }
        if (!gameClass.item || className != gameClass.key) {
            close(gameClass);
            gameClass.item = TreeBuild::AddItem(year.item, className + QStringLiteral("类"));
            gameClass.key = className;
        }
        const QString gameName = ArrayText(rows, i, "gameName");
        TreeBuild::AddItem(gameClass.item,
                           gameName + QStringLiteral("【") + ArrayText(rows, i, "Counts") + QStringLiteral("人次】"),
                           TreeBuild::NodeObject(
                               {{"enrollyear", enrollYear}, {"gameclass", className}, {"gamename", gameName}}));
        const int entries = ArrayInt(rows, i, "Counts");
        for (Open* open : {&year, &gameClass}) {
            ++open->games;
            open->entries += entries;
        }
    }
    close(gameClass);
    close(year);

    level = 4;
    TreeBuild::AttachRoot(tree, root, true);
    return count;
}
