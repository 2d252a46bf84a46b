// The schedule tree of a game: sports, competition days and schedule items.
#include "DataModule.h"
#include "DataModule_TreeBuild.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

const QString kFields = QStringLiteral(
    "OrgID;GameID;SportID;SportName;EventID;Eventname;Arrange_No;GameDate;StartTime;groupID;gender;Round;Matchno;"
    "grouping;ScoreTypeNo;ScoreTypeName;Isfinal;groupName;IsScheduleFinal;OnlyDocType;ResultFlag;MatchResult");

QString ScheduleGenderWord(const QString& gender)
{
    static const QStringList male{"M", "m", "男子", "男"};
    static const QStringList female{"F", "f", "女子", "女"};
    static const QStringList mixed{"X", "x", "混合", "混"};
    if (male.contains(gender))
        return QStringLiteral("男子");
    if (female.contains(gender))
        return QStringLiteral("女子");
    if (mixed.contains(gender))
        return QStringLiteral("混合");
    return {};
}

// The staff's own sports, "全部项目" (all sports) not counted as one.
QString StaffSportsWhere(const LoginRecord& login)
{
    return QStringLiteral("OrgID=") + TInterfaceFunc::QuotedSql(login.orgid) + QStringLiteral(" and StaffID=")
           + TInterfaceFunc::QuotedSql(login.staffid) + QStringLiteral(" and SportName<>'全部项目'");
}

QString ScheduleSql(const LoginRecord& login, const QString& orgId, int gameId, const QString& sportId,
                    bool restricted)
{
    const QString org = TInterfaceFunc::QuotedSql(orgId);
    QString sql = QStringLiteral(
        "select c.OrgID,c.GameID,c.SportID,c.SportName,a.EventID,e.Eventname,a.Arrange_No,a.GameDate,a.StartTime,"
        "d.groupID,d.gender,isnull(a.Round,' ') as Round,isnull(a.Matchno,' ') as Matchno,"
        "isnull(a.grouping,' ') as grouping,a.ScoreTypeNo,h.ScoreTypeName,a.Isfinal,d.groupName,"
        "a.IsScheduleFinal,a.OnlyDocType,a.ResultFlag,a.MatchResult"
        " from Info_Game_Sports c"
        " left join Info_Games b on b.OrgID=c.OrgID and b.GameID=c.GameID"
        " left join IRS_Arrange_Event a on a.OrgID=c.OrgID and a.GameID=c.GameID and a.SportID=c.SportID"
        " left join Info_Rank_ScoreType h on h.OrgID=a.OrgID and h.GameID=a.GameID and h.ScoreTypeNo=a.ScoreTypeNo"
        " left join Info_Game_Sport_Events e on e.OrgID=a.OrgID and e.GameID=a.GameID and e.SportID=a.SportID"
        " and e.EventID=a.EventID"
        " left join Info_Game_Sport_Groups d on d.OrgID=e.OrgID and d.GameID=e.GameID and d.SportID=e.SportID"
        " and d.GroupID=e.GroupID");
    sql += QStringLiteral(" where c.OrgID=") + org + QStringLiteral(" and c.GameID=") + QString::number(gameId);
    if (!sportId.isEmpty())
        sql += QStringLiteral(" and c.SportID=") + TInterfaceFunc::QuotedSql(sportId);
    else if (restricted)
        sql += QStringLiteral(" and c.SportEnroll in (select distinct SportName from Info_Staff_Sports where ")
               + StaffSportsWhere(login) + QLatin1Char(')');
    sql += QStringLiteral(" order by c.GameID desc,c.SportID,a.GameDate,a.StartTime,a.Arrange_no");
    return sql;
}

QString ItemText(const JsonValue* rows, int i, const QString& eventName)
{
    QString text = TDM::ArrayText(rows, i, "StartTime") + QLatin1Char(' ');
    const bool document = TDM::ArrayInt(rows, i, "OnlyDocType") > 0 || eventName.contains(QStringLiteral("成绩册"))
                          || eventName.contains(QStringLiteral("秩序册"))
                          || eventName.contains(QStringLiteral("信息公告"));
    if (document) {
        text += eventName;
    } else {
        text += ScheduleGenderWord(TDM::ArrayText(rows, i, "gender")) + TDM::ArrayText(rows, i, "groupName") + eventName
                + TDM::ArrayText(rows, i, "Round") + TDM::ArrayText(rows, i, "Matchno");
        if (TDM::ArrayInt(rows, i, "ResultFlag") == 4)
            text += QLatin1Char('[') + TDM::ArrayText(rows, i, "MatchResult") + QLatin1Char(']');
        else
            text += TDM::ArrayText(rows, i, "grouping");
    }
    if (TDM::ArrayInt(rows, i, "Isfinal") > 0)
        text += QStringLiteral("★");
    else if (TDM::ArrayInt(rows, i, "IsScheduleFinal") > 0)
        text += QStringLiteral("☆");
    return text;
}

void AppendCount(QTreeWidgetItem* item, int count)
{
    if (item)
        item->setText(0, item->text(0) + TreeBuild::CountSuffix(count, QStringLiteral("项")));
}

}  // namespace

void TDM::FillScheduleTree(QTreeWidget* tree, const QString& orgId, int gameId, const QString& sportId, int& level)
{
    if (!tree || orgId.isEmpty())
        return;

    bool restricted = false;
    if (Login.userpower <= 6) {
        const JsonValue* count = QuerySql(QStringLiteral("Counts"),
                                          QStringLiteral("select count(*) as Counts from Info_Staff_Sports where ")
                                              + StaffSportsWhere(Login));
        restricted = ArrayInt(count, 0, "Counts") > 0;
    }

    const JsonValue* game = QuerySql(QStringLiteral("GameName"),
                                     QStringLiteral("select GameName from Info_Games where OrgID=")
                                         + TInterfaceFunc::QuotedSql(orgId) + QStringLiteral(" and GameID=")
                                         + QString::number(gameId));
    if (TreeBuild::RowsCount(game) == 0) {
        // Another game's schedule must not stay clickable.
        tree->clear();
        return;
    }
    const QString gameName = ArrayText(game, 0, "GameName");

    TreeBuild::FillScope scope(*this, tree, TreeBuild::FillScope::WaitCursor | TreeBuild::FillScope::WorkCallbacks);
    const JsonValue* rows = QuerySql(kFields, ScheduleSql(Login, orgId, gameId, sportId, restricted));

    tree->clear();
    QTreeWidgetItem* root = TreeBuild::AddItem(nullptr, gameName);
    QTreeWidgetItem* sportItem = nullptr;
    QTreeWidgetItem* dayItem = nullptr;
    QString currentSport, currentDay;
    int total = 0, perSport = 0, perDay = 0;

    const int count = TreeBuild::RowsCount(rows);
    for (int i = 0; i < count; ++i) {
        const QString rowOrg = ArrayText(rows, i, "OrgID");
        const QString rowGame = ArrayText(rows, i, "GameID");
        const QString sport = ArrayText(rows, i, "SportID");
        const QString sportName = ArrayText(rows, i, "SportName");
        if (!sportItem || sport != currentSport) {
            AppendCount(sportItem, perSport);
            // The last day of the sport closes with it.
            AppendCount(dayItem, perDay);
            perSport = 0;
            perDay = 0;
            sportItem = TreeBuild::AddItem(root, sportName,
                                           TreeBuild::NodeObject({{"orgid", rowOrg},
                                                                  {"gameid", rowGame},
                                                                  {"sportid", sport},
                                                                  {"sportname", sportName}}));
            currentSport = sport;
            dayItem = nullptr;
        }

        const QString date = ArrayText(rows, i, "GameDate");
        const QString eventName = ArrayText(rows, i, "Eventname");
        if (date.isEmpty() && eventName.isEmpty())
            continue;
        if (!dayItem || date != currentDay) {
            AppendCount(dayItem, perDay);
            perDay = 0;
            dayItem = TreeBuild::AddItem(sportItem, date,
                                         TreeBuild::NodeObject({{"orgid", rowOrg},
                                                                {"gameid", rowGame},
                                                                {"sportid", sport},
                                                                {"sportname", sportName},
                                                                {"gamedate", date}}));
            currentDay = date;
        }
        ++total;
        ++perSport;
        ++perDay;

        const QString eventTitle = ScheduleGenderWord(ArrayText(rows, i, "gender")) + ArrayText(rows, i, "groupName") + eventName;
        TreeBuild::AddItem(dayItem, ItemText(rows, i, eventName),
                           TreeBuild::NodeObject({{"orgid", rowOrg},
                                                  {"gameid", rowGame},
                                                  {"sportid", sport},
                                                  {"sportname", sportName},
                                                  {"scheduleid", ArrayText(rows, i, "Arrange_No")},
                                                  {"gender", ArrayText(rows, i, "gender")},
                                                  {"groupid", ArrayText(rows, i, "groupID")},
                                                  {"eventid", ArrayText(rows, i, "EventID")},
                                                  {"gamedate", date},
                                                  {"scoretypeno", ArrayText(rows, i, "ScoreTypeNo")},
                                                  {"scoretypename", ArrayText(rows, i, "ScoreTypeName")},
                                                  {"resultflag", ArrayText(rows, i, "ResultFlag")},
                                                  {"matchresult", ArrayText(rows, i, "MatchResult")},
                                                  {"eventtitle", eventTitle}}));
    }
    AppendCount(sportItem, perSport);
    AppendCount(dayItem, perDay);

    level = 4;
    root->setText(0, root->text(0) + QStringLiteral("【共") + QString::number(total) + QStringLiteral("项】"));
    TreeBuild::AttachRoot(tree, root, true);
}
