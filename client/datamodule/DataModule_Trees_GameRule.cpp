// The competition-rule tree of one game and its selection services.
#include "DataModule.h"
#include "DataModule_TreeBuild.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

using TreeBuild::AddItem;
using TreeBuild::NodeObject;
using TreeBuild::RowsCount;

namespace {

QString RuleGenderWord(const QString& gender)
{
    if (gender == QLatin1String("M"))
        return QStringLiteral("男子");
    if (gender == QLatin1String("F"))
        return QStringLiteral("女子");
    if (gender == QLatin1String("X"))
        return QStringLiteral("男女混合");
    return {};
}

struct GameKeys {
    QString orgId, gameId, gameType;
};

void AddEvents(QTreeWidgetItem* groupItem, const JsonValue* events, const GameKeys& game, const QString& sportId,
               const QString& sportEnroll, const QString& groupId)
{
    for (int e = 0; e < RowsCount(events); ++e) {
        const auto text = [&](const char* key) { return TDM::ArrayText(events, e, key); };
        AddItem(groupItem, text("eventname"),
                NodeObject({{"OrgID", game.orgId},
                            {"GameID", game.gameId},
                            {"SportID", sportId},
                            {"GameType", game.gameType},
                            {"SportEnroll", sportEnroll},
                            {"GroupID", groupId},
                            {"GroupName", text("groupname")},
                            {"Gender", text("gender")},
                            {"EventID", text("eventid")},
                            {"EventName", text("eventname")},
                            {"EventTypeNo", text("eventtypeno")},
                            {"ScoreTypeNo", text("scoretypeno")},
                            {"EventClassNo", text("eventclassno")}}));
    }
}

void AddGroups(QTreeWidgetItem* sportItem, const JsonValue* groups, const GameKeys& game, const QString& sportId,
               const QString& sportEnroll)
{
    for (int g = 0; g < RowsCount(groups); ++g) {
        const auto text = [&](const char* key) { return TDM::ArrayText(groups, g, key); };
        QString caption = RuleGenderWord(text("gender")) + text("groupname") + QLatin1Char(' ') + text("startbirthyear")
                          + QLatin1Char('~') + text("endbirthyear");
        const int events = TDM::ArrayInt(groups, g, "eventcounts");
        if (events != 0)
            caption += QStringLiteral("【") + QString::number(events) + QStringLiteral("项】");
        const QString groupId = text("groupid");
        QTreeWidgetItem* groupItem = AddItem(sportItem, caption,
                                             NodeObject({{"OrgID", game.orgId},
                                                         {"GameID", game.gameId},
                                                         {"SportID", sportId},
                                                         {"GameType", game.gameType},
                                                         {"SportEnroll", sportEnroll},
                                                         {"GroupID", groupId},
                                                         {"GroupName", text("groupname")},
                                                         {"Gender", text("gender")},
                                                         {"StartBirthYear", text("startbirthyear")},
                                                         {"EndBirthYear", text("endbirthyear")},
                                                         {"StartDate", text("startdate")},
                                                         {"EndDate", text("enddate")},
                                                         {"AthletesLimited", text("athleteslimited")},
                                                         {"SubstituteLimited", text("substitutelimited")}}));
        AddEvents(groupItem, TDM::ArrayJson(groups, g, "events"), game, sportId, sportEnroll, groupId);
    }
}

void AddSports(QTreeWidgetItem* gameItem, const JsonValue* sports, const GameKeys& game)
{
    for (int s = 0; s < RowsCount(sports); ++s) {
        const auto text = [&](const char* key) { return TDM::ArrayText(sports, s, key); };
        const QString start = text("entrystartdate");
        const QString end = text("entryenddate");
        QString caption = text("sportname") + QLatin1Char(' ');
        if (!start.isEmpty() || !end.isEmpty())
            caption += start + QLatin1Char('~') + end;
        const int groups = TDM::ArrayInt(sports, s, "groupcounts");
        if (groups != 0)
            caption += QStringLiteral("【") + QString::number(groups) + QStringLiteral("组】");
        const QString sportId = text("sportid");
        const QString sportEnroll = text("sportenroll");
        QTreeWidgetItem* sportItem = AddItem(gameItem, caption,
                                             NodeObject({{"OrgID", game.orgId},
                                                         {"GameID", game.gameId},
                                                         {"GameType", game.gameType},
                                                         {"SportID", sportId},
                                                         {"SportName", text("sportname")},
                                                         {"SportEnroll", sportEnroll},
                                                         {"EntryStartDate", start},
                                                         {"EntryEndDate", end}}));
        AddGroups(sportItem, TDM::ArrayJson(sports, s, "groups"), game, sportId, sportEnroll);
    }
}

}  // namespace

QTreeWidgetItem* TDM::FillGameRuleTree(QTreeWidget* tree, const QString& orgId, int gameId, int& level)
{
    if (!tree || orgId.isEmpty())
        return nullptr;
    TreeBuild::FillScope scope(*this, tree, TreeBuild::FillScope::WorkCallbacks | TreeBuild::FillScope::WaitCursor);
    tree->clear();

    JsonValue request = JsonValue::object();
    request.add("orgid", orgId);
    request.add("functitle", "rulelist");
    request.add("gameid", QString::number(gameId));
    request.add("functionpass", Login.functionpass);
    request.add("userid", Login.userid);
    request.add("mstaffid", Login.staffid);
    const JsonValue* reply = CallOrgBusy(QStringLiteral("Interface_Game_Para_Function"), QString(), &request, true);
    const JsonValue* rows = reply ? ResultRows(reply) : nullptr;
    // An empty rows array has no game row to read: no game.
    if (RowsCount(rows) == 0)
        return nullptr;

    const auto text = [&](const char* key) { return ArrayText(rows, 0, key); };
    const GameKeys game{text("orgid"), text("gameid"), text("gametype")};
    QTreeWidgetItem* gameItem = AddItem(nullptr, text("gamename") + QStringLiteral("【") + text("sportcounts")
                                                     + QStringLiteral("项】"),
                                        NodeObject({{"OrgID", game.orgId},
                                                    {"GameID", game.gameId},
                                                    {"GameType", game.gameType},
                                                    {"GameName", text("gamename")},
                                                    {"GameAddress", text("gameaddress")},
                                                    {"GameCode", text("gamecode")},
                                                    {"EnrollYear", text("enrollyear")}}));
    AddSports(gameItem, ArrayJson(rows, 0, "sports"), game);
    level = 4;
    TreeBuild::AttachRoot(tree, gameItem, false);
    return gameItem;
}

JsonValue TDM::TreeItemJson(const QTreeWidgetItem* item)
{
    return TreeBuild::NodeData(item);
}

QTreeWidgetItem* TDM::FindGameTreeItem(QTreeWidget* tree, const QString& gameId, const QString& sportId,
                                       const QString& groupId)
{
    QTreeWidgetItem* game = tree ? tree->topLevelItem(0) : nullptr;
    if (!game || TreeBuild::NodeText(game, "GameID") != gameId)
        return nullptr;
    QTreeWidgetItem* sport = nullptr;
    for (int i = 0; i < game->childCount() && !sport; ++i) {
        QTreeWidgetItem* child = game->child(i);
        if (TreeBuild::NodeText(child, "GameID") == gameId && TreeBuild::NodeText(child, "SportID") == sportId)
            sport = child;
    }
    if (!sport || groupId.isEmpty())
        return sport;
    for (int i = 0; i < sport->childCount(); ++i) {
        QTreeWidgetItem* child = sport->child(i);
        if (TreeBuild::NodeText(child, "GameID") == gameId && TreeBuild::NodeText(child, "SportID") == sportId
            && TreeBuild::NodeText(child, "GroupID") == groupId)
            return child;
    }
    return nullptr;
}

QTreeWidgetItem* TDM::SelectGameTreeItemByIds(QTreeWidget* tree, const QString& gameId, const QString& sportId,
                                              const QString& groupId)
{
    QTreeWidgetItem* game = tree ? tree->topLevelItem(0) : nullptr;
    if (!game)
        return nullptr;
    TreeBuild::CollapseBranch(game);
    game->setExpanded(true);
    QTreeWidgetItem* found = FindGameTreeItem(tree, gameId, sportId, groupId);
    if (!found)
        return game;
    // Selecting an item shows it, so the levels above it open too.
    for (QTreeWidgetItem* up = found->parent(); up; up = up->parent())
        up->setExpanded(true);
    found->setExpanded(true);
    tree->setCurrentItem(found);
    tree->scrollToItem(found);
    return found;
}

QTreeWidgetItem* TDM::SelectGameTreeItem(QTreeWidget* tree, const QString& gameId, const QString& sportId)
{
    return SelectGameTreeItemByIds(tree, gameId, sportId, QString());
}
