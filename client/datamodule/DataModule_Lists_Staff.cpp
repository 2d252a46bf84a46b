// Head counts of a sports school's coaches by group, title and class.
#include "DataModule.h"
#include "DataModule_TreeBuild.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

struct Branch {
    const char* caption;
    // Compared with the item's value in the condition each item carries.
    const char* groupExpression;
    const char* sortNumber;
    const char* join;
};

const Branch kBranches[] = {
    {"项目(中心)", "isnull(e.groupname,a.sport)", "0",
     " left outer join (School..Info_Master_Group_Team d left outer join School..Info_Master_Group e"
     " on d.schoolid=e.schoolid and d.GroupID=e.GroupID) on a.OrgSchoolID=d.schoolid and a.Sport=d.TeamName"},
    {"职称职级", "case when rtrim(a.Professional)='' then '无职称' else isnull(a.Professional,'无职称')  end",
     "isnull(f.ID,98)",
     " left outer join Info_Staff_Professionals f on a.StaffType=f.StaffType and a.Professional=f.Professional"},
    {"教练类别", "case when rtrim(a.CoachClass)='' then '未分类' else isnull(a.CoachClass,'未分类')  end",
     "isnull(f.ID,98)",
     " left outer join Info_Staff_CoachClass f on a.StaffType=f.StaffType and a.CoachClass=f.CoachClass"},
};

}  // namespace

int TDM::FillStaffStatisticsTree(QTreeWidget* tree, const QString& schoolId, const QString& caption, int& level)
{
    if (!tree || schoolId.isEmpty())
        return 0;

    TreeBuild::FillScope scope(*this, tree, TreeBuild::FillScope::WaitCursor);
    tree->clear();
    QTreeWidgetItem* root = TreeBuild::AddItem(nullptr, caption);
    QTreeWidgetItem* branchItems[3];
    for (int b = 0; b < 3; ++b)
        branchItems[b] = TreeBuild::AddItem(root, QString::fromUtf8(kBranches[b].caption));

    const QString org = TInterfaceFunc::QuotedSql(Login.orgid);
    const QString school = TInterfaceFunc::QuotedSql(schoolId);
    const QString staffSports = QStringLiteral("a.Sport in (select SportName from Info_Staff_Sports where OrgID=") + org
                                + QStringLiteral(" and StaffID=") + TInterfaceFunc::QuotedSql(Login.staffid)
                                + QLatin1Char(')');
    QString coachRestriction, firstBranchRestriction;
    if (Login.userflag == 23 && Login.userpower == 3)
        coachRestriction = QStringLiteral(" and (a.Sport=") + TInterfaceFunc::QuotedSql(Login.sport)
                           + QStringLiteral(" or ") + staffSports + QLatin1Char(')');
    else if (Login.userflag == 23)
        coachRestriction = QStringLiteral(" and a.StaffID=") + TInterfaceFunc::QuotedSql(Login.staffid);
    else if (Login.sportsflag)
        firstBranchRestriction = QStringLiteral(" and ") + staffSports;

    int counted = 0;
    for (int b = 0; b < 3; ++b) {
        const Branch& branch = kBranches[b];
        // The group's label alone; a title or class with its sort number.
        const QString groupBy = QString::fromUtf8(branch.groupExpression)
                                + (b == 0 ? QString() : QLatin1Char(',') + QString::fromUtf8(branch.sortNumber));
        const QString sql = QStringLiteral("select ") + QString::fromUtf8(branch.groupExpression)
                            + QStringLiteral(" as GroupName,count(*) as Counts,") + QString::number(b)
                            + QStringLiteral(" as Type,") + QString::fromUtf8(branch.sortNumber)
                            + QStringLiteral(" as groupid from info_staff a") + QString::fromUtf8(branch.join)
                            + QStringLiteral(" where a.OrgID=") + org
                            + QStringLiteral(" and a.StaffType=23 and a.OrgSchoolID=") + school + coachRestriction
                            + (b == 0 ? firstBranchRestriction : QString()) + QStringLiteral(" group by ")
                            + groupBy + QStringLiteral(" order by Type,groupid,GroupName");
        const JsonValue* rows = QuerySql(QStringLiteral("GroupName;Counts;Type"), sql);
        int sum = 0;
        const int count = TreeBuild::RowsCount(rows);
        for (int i = 0; i < count; ++i) {
            const QString value = ArrayText(rows, i, "GroupName");
            const QString constr = QLatin1Char(' ') + QString::fromUtf8(branch.groupExpression) + QLatin1Char('=')
                                   + TInterfaceFunc::QuotedSql(value) + QLatin1Char(' ')
                                   + QStringLiteral(" and a.OrgSchoolID=") + school + QLatin1Char(' ');
            TreeBuild::AddItem(branchItems[b],
                               value + QStringLiteral("【") + ArrayText(rows, i, "Counts") + QStringLiteral("人】"),
                               TreeBuild::NodeObject(
                                   {{"groupname", value}, {"constr", constr}, {"type", ArrayText(rows, i, "Type")}}));
            sum += ArrayInt(rows, i, "Counts");
            ++counted;
        }
        if (sum > 0)
            branchItems[b]->setText(0, branchItems[b]->text(0) + QStringLiteral("【共") + QString::number(sum)
                                           + QStringLiteral("人】"));
    }

    TreeBuild::AttachRoot(tree, root, true);
    level = 3;
    return counted;
}
