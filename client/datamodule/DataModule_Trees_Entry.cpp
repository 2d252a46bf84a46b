// The entry page's trees: the entered athletes of a game sport and the black
// and white ID-card lists.
#include "DataModule.h"
#include "DataModule_TreeBuild.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

using TreeBuild::AddItem;
using TreeBuild::CountSuffix;
using TreeBuild::Level;

namespace {

QString Q(const QString& value)
{
    return TInterfaceFunc::QuotedSql(value);
}

struct EntryTables {
    QString athletes, entries, info;
};

EntryTables EntryTablesOf(int dataSet)
{
    QString prefix, suffix;
    if (dataSet == 8)
        prefix = QStringLiteral("VRS_");
    else if (dataSet == 9)
        suffix = QStringLiteral("_IRS");
    else if (dataSet != 0)
        suffix = QStringLiteral("_Test");
    return {prefix + QStringLiteral("Entry_Game_Event_Athletes") + suffix,
            prefix + QStringLiteral("Entry_Game_Event_Entries") + suffix,
            prefix + QStringLiteral("Entry_Game_AthleteInfo") + suffix};
}

// The entered athlete's name with its marks, in their fixed order.
QString AthleteText(const JsonValue* rows, int row, const QString& quotaTitle)
{
    QString text = TDM::ArrayText(rows, row, "Name");
    const QString bone = TDM::ArrayText(rows, row, "Bone");
    if (!bone.isEmpty())
        text += QLatin1Char('[') + bone + QLatin1Char(']');
    if (TreeBuild::HasText(rows, row, "IsNonLocal"))
        text += QLatin1Char('*');
    const int firstClass = TDM::ArrayInt(rows, row, "IsFirstClass");
    if (firstClass == 3)
        text += QStringLiteral("◎");
    else if (firstClass > 0)
        text += QStringLiteral("☆");
    if (TreeBuild::HasText(rows, row, "IsReserved"))
        text += QStringLiteral("(R)");
    if (TreeBuild::HasText(rows, row, "IsTeamMember"))
        text += QStringLiteral("【团体】");
    switch (TDM::ArrayInt(rows, row, "IsNonQuota")) {
    case 1: text += QStringLiteral("(不占名额)"); break;
    case 2: text += QLatin1Char('(') + quotaTitle + QLatin1Char(')'); break;
    case 3: text += QStringLiteral("(双计)"); break;
    case 4: text += QStringLiteral("(特增名额)"); break;
    case 5: text += QStringLiteral("(候补)"); break;
    default: break;
    }
    return text;
}

}  // namespace

// ---- entry tree ------------------------------------------------------------

void TDM::FillEntryTree(QTreeWidget* tree, const QString& orgId, int gameId, const QString& sportId,
                        const QString& groupId, const QString& eventId, const QString& unitName, int dataSet)
{
    if (!tree || orgId.isEmpty())
        return;
    const EntryTables tables = EntryTablesOf(dataSet);
    const QString game = QString::number(gameId);

    // The columns come in the order of the field list, so that a server that
    // maps results by position reads them as one that maps them by name.
    int entrySourceType = 0;
    QString quotaTitle;
    const JsonValue* settings = QuerySql(
        QStringLiteral("EntrySourceType;NonQuotaTitle"),
        QStringLiteral("select b.EntrySourceType,a.NonQuotaTitle,a.OrgID,a.GameID from Info_Game_Sports a "
                       "left outer join Info_Games b on a.OrgID=b.OrgID and a.GameID=b.GameID where a.OrgID=")
            + Q(orgId) + QStringLiteral(" and a.GameID=") + game + QStringLiteral(" and a.SportID=") + Q(sportId));
    if (TreeBuild::RowsCount(settings) > 0) {
        entrySourceType = ArrayInt(settings, 0, "EntrySourceType");
        quotaTitle = ArrayText(settings, 0, "NonQuotaTitle");
    }
    if (quotaTitle.isEmpty())
        quotaTitle = QStringLiteral("自费");

    QString sql = QStringLiteral(
        "select a.EventID,a.AthleteID,a.GameID,a.SportID,a.GroupID,a.DelegationID,e.EventName,"
        "isnull(c.DelegationName,'未知') as DelegationName,"
        "case when upper(f.Gender)='M' then '男子' when upper(f.Gender)='F' then '女子' else '混合' end as Gender,"
        "f.GroupName,a.EntryID,d.EntryName,a.EntryNo,a.IsReserved,a.IsTeamMember,a.IsNonQuota,"
        "case when d.DelegationID<>a.DelegationID then b.Name+'【'+a.CrossDelegationName+'组队】' "
        "else b.Name end as Name,"
        "b.Bone,d.RankNo,d.Result,b.IsNonLocal,b.IsFirstClass,c.DelegationEnroll from ");
    sql += tables.athletes + QStringLiteral(" a left outer join ") + tables.info
           + QStringLiteral(" b on a.OrgID=b.OrgID and a.GameID=b.GameID and a.SportID=b.SportID"
                            " and a.AthleteID=b.AthleteID"
                            " left outer join Info_Game_Delegations c on a.OrgID=c.OrgID and a.GameID=c.GameID"
                            " and a.DelegationID=c.DelegationID left outer join (")
           + tables.entries
           + QStringLiteral(" d left outer join (Info_Game_Sport_Events e left outer join Info_Game_Sport_Groups f"
                            " on e.OrgID=f.OrgID and e.GameID=f.GameID and e.SportID=f.SportID"
                            " and e.GroupID=f.GroupID) on d.OrgID=e.OrgID and d.GameID=e.GameID"
                            " and d.SportID=e.SportID and d.EventID=e.EventID) on a.OrgID=d.OrgID"
                            " and a.GameID=d.GameID and a.SportID=d.SportID and a.EventID=d.EventID"
                            " and a.EntryID=d.EntryID");
    sql += QStringLiteral(" where a.OrgID=") + Q(orgId) + QStringLiteral(" and a.GameID=") + game
           + QStringLiteral(" and a.SportID=") + Q(sportId);
    if (!eventId.trimmed().isEmpty())
        sql += QStringLiteral(" and a.EventID=") + Q(eventId);
    else if (!groupId.trimmed().isEmpty())
        sql += QStringLiteral(" and a.GroupID=") + Q(groupId);
    const bool school = Login.userflag == 30 && !Login.schoolname.isEmpty();
    if (school && entrySourceType == 1)
        sql += QStringLiteral(" and (c.DelegationEnroll=") + Q(Login.unit) + QStringLiteral(" or c.DelegationEnroll=")
               + Q(Login.schoolname) + QLatin1Char(')');
    else if (school && entrySourceType >= 21)
        sql += QStringLiteral(" and c.DelegationEnroll=") + Q(Login.schoolname);
    else if (!unitName.trimmed().isEmpty())
        sql += QStringLiteral(" and c.DelegationEnroll=") + Q(unitName);
    sql += QStringLiteral(" order by f.GroupShowOrder,a.EventID,c.DelegationEnroll,a.DelegationID,"
                          "d.EntryNoDelegation,a.IsReserved,b.Name");

    TreeBuild::FillScope scope(*this, tree, TreeBuild::FillScope::WaitCursor);
    const JsonValue* rows = QuerySql(
        QStringLiteral("EventID;AthleteID;GameID;SportID;GroupID;DelegationID;EventName;DelegationName;Gender;"
                       "GroupName;EntryID;EntryName;EntryNo;IsReserved;IsTeamMember;IsNonQuota;Name;Bone;RankNo;"
                       "Result;IsNonLocal;IsFirstClass"),
        sql);
    tree->clear();

    const QString rootText =
        (Login.userflag == 30 ? Login.schoolname : unitName.trimmed()) + QStringLiteral("已报名名单");
    QTreeWidgetItem* root = AddItem(nullptr, rootText);
    const auto text = [rows](const char* key) { return [rows, key](int row) { return ArrayText(rows, row, key); }; };
    const std::vector<Level> levels{
        {text("GroupID"),
         [rows](QTreeWidgetItem* parent, int row) {
             return AddItem(parent, ArrayText(rows, row, "Gender") + ArrayText(rows, row, "GroupName"), {}, 65);
         },
         [](int events, int) { return CountSuffix(events, QStringLiteral("项")); }},
        {text("EventID"),
         [rows](QTreeWidgetItem* parent, int row) { return AddItem(parent, ArrayText(rows, row, "EventName"), {}, 2); },
         [](int teams, int athletes) {
             return CountSuffix(teams, QStringLiteral("队"), athletes, QStringLiteral("人"));
         }},
        {text("DelegationID"),
         [rows](QTreeWidgetItem* parent, int row) {
             return AddItem(parent, ArrayText(rows, row, "DelegationName"), {}, 64);
         },
         [](int, int athletes) { return CountSuffix(athletes, QStringLiteral("人")); }},
        {text("EntryID"),
         [rows](QTreeWidgetItem* parent, int row) {
             QString caption = ArrayText(rows, row, "EntryName");
             const QString result = ArrayText(rows, row, "Result");
             if (!result.isEmpty())
                 caption += QStringLiteral("【") + result + QStringLiteral("】");
             return AddItem(parent, caption, {}, 61);
         },
         {}},
        {{},
         [rows, &quotaTitle](QTreeWidgetItem* parent, int row) {
             const auto value = [&](const char* key) { return ArrayText(rows, row, key); };
             return AddItem(parent, AthleteText(rows, row, quotaTitle),
                            TreeBuild::NodeObject({{"gameid", value("GameID")},
                                                   {"sportid", value("SportID")},
                                                   {"entryid", value("EntryID")},
                                                   {"eventid", value("EventID")},
                                                   {"athleteid", value("AthleteID")},
                                                   {"name", value("Name")}}),
                            56);
         },
         {}},
    };
    TreeBuild::BuildLevels(root, TreeBuild::RowsCount(rows), levels);
    TreeBuild::AttachRoot(tree, root, true);
}

// ---- black and white ID-card list tree ---------------------------------------

void TDM::FillIdCardListTree(QTreeWidget* tree, const QString& orgId, int gameId, bool whiteList, int listType,
                             const QString& extraCondition)
{
    if (!tree || orgId.isEmpty())
        return;
    QString sql = QStringLiteral("select a.Name as fXM,a.Unit as fDBDW,b.SportEnroll as fCSXM,a.IDCardNo as fsfz,"
                                 "a.Remark as Remark from ");
    sql += whiteList ? QStringLiteral("Entry_Game_WhiteList_IDCard") : QStringLiteral("Entry_Game_BlackList_IDCard");
    sql += QStringLiteral(" a left outer join Info_Game_Sports b on a.OrgID=b.OrgID and a.GameID=b.GameID"
                          " and a.SportID=b.SportID where a.OrgID=")
           + Q(orgId) + QStringLiteral(" and a.GameID=") + QString::number(gameId) + QStringLiteral(" and a.Type=")
           + QString::number(listType);
    // The page's own condition, already written with quoted values.
    if (!extraCondition.isEmpty())
        sql += extraCondition;
    sql += QStringLiteral(" order by fCSXM,fDBDW,fXM");

    TreeBuild::FillScope scope(*this, tree, TreeBuild::FillScope::WaitCursor);
    const JsonValue* rows = QuerySql(QStringLiteral("fXM;fDBDW;fCSXM;fsfz;Remark"), sql);
    tree->clear();

    QTreeWidgetItem* root =
        AddItem(nullptr, whiteList ? QStringLiteral("该类别报名白名单") : QStringLiteral("该类别不可报名的名单"));
    const bool persons = listType < 10;
    const auto caption = [rows](const char* key) {
        return [rows, key](QTreeWidgetItem* parent, int row) { return AddItem(parent, ArrayText(rows, row, key)); };
    };
    const auto personCount = [](int, int count) { return CountSuffix(count, QStringLiteral("人")); };
    std::vector<Level> levels{
        {[rows](int row) { return ArrayText(rows, row, "fCSXM"); }, caption("fCSXM"),
         [](int units, int count) { return CountSuffix(units, QStringLiteral("单位"), count, QStringLiteral("人")); }},
        {[rows](int row) { return ArrayText(rows, row, "fDBDW"); }, caption("fDBDW"),
         persons ? std::function<QString(int, int)>(personCount) : std::function<QString(int, int)>()},
    };
    if (persons)
        levels.push_back({{},
                          [rows](QTreeWidgetItem* parent, int row) {
                              QString text = ArrayText(rows, row, "fXM");
                              const QString idCard = ArrayText(rows, row, "fsfz");
                              const QString remark = ArrayText(rows, row, "Remark");
                              if (!idCard.isEmpty())
                                  text += QLatin1Char('[') + idCard + QLatin1Char(']');
                              if (!remark.isEmpty())
                                  text += QLatin1Char('-') + remark;
                              return AddItem(parent, text);
                          },
                          {}});
    TreeBuild::BuildLevels(root, TreeBuild::RowsCount(rows), levels, personCount);
    TreeBuild::AttachRoot(tree, root, true);
}
