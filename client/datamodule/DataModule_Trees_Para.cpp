// The parameter page's score-type and age-band trees.
#include "DataModule.h"
#include "DataModule_TreeBuild.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

using TreeBuild::AddItem;
using TreeBuild::NodeObject;
using TreeBuild::RowsCount;

namespace {

QString OneDecimal(double value)
{
    return QString::asprintf("%.1f", value);
}

QString MedalText(const JsonValue* rows, int row)
{
    const int type = TDM::ArrayInt(rows, row, "MedalType");
    if (type == 0)
        return QStringLiteral("默认方式计牌");
    QString kind;
    switch (type) {
    case 1: kind = QStringLiteral("计金牌"); break;
    case 2: kind = QStringLiteral("计银牌"); break;
    case 3: kind = QStringLiteral("计铜牌"); break;
    default: kind = QStringLiteral("无效计牌类别"); break;
    }
    return kind + OneDecimal(TDM::ArrayFloat(rows, row, "MedalAmount")) + QStringLiteral("枚");
}

}  // namespace

// ---- score-type tree -------------------------------------------------------

void TDM::FillScoreTypeTree(QTreeWidget* tree, const QString& orgId, int gameId)
{
    if (!tree)
        return;
    TreeBuild::FillScope scope(*this, tree, TreeBuild::FillScope::Plain);
    tree->clear();
    const JsonValue* rows = QuerySql(
        QStringLiteral("GameID;ScoreTypeNo;ScoreTypeName;Place;Score;MedalType;MedalAmount;MaxRank;ScoreRank1;"
                       "ScoreDiff1;ScoreDiff2;ScoreMulti;MedalRatio;TiedScoreType;AgreementScoreType;AgreementScore;"
                       "AgreementMedal;DoubleScoreType;DoubleScore;DoubleMedal"),
        QStringLiteral("select a.*,b.Place,b.Score,b.MedalType,b.MedalAmount from Info_Rank_ScoreType a "
                       "left outer join Info_Rank_Score b on a.OrgID=b.OrgID and a.GameID=b.GameID "
                       "and a.ScoreTypeNo=b.ScoreTypeNo where a.OrgID=")
            + TInterfaceFunc::QuotedSql(orgId) + QStringLiteral(" and a.GameID=")
            + TInterfaceFunc::QuotedSql(QString::number(gameId))
            + QStringLiteral(" order by a.ScoreTypeNo,b.Place"));
    if (!rows)
        return;

    QTreeWidgetItem* root = AddItem(nullptr, QStringLiteral("计分模式设置"));
    QTreeWidgetItem* typeItem = nullptr;
    int typeNo = 0;
    int places = 0;
    const auto closeType = [&] {
        if (typeItem && places > 0)
            typeItem->setText(0, typeItem->text(0) + QLatin1Char('-') + QString::number(places) + QStringLiteral("项"));
    };
    for (int row = 0; row < RowsCount(rows); ++row) {
        const auto text = [&](const char* key) { return ArrayText(rows, row, key); };
        const int no = ArrayInt(rows, row, "ScoreTypeNo");
        if (!typeItem || no != typeNo) {
            closeType();
            typeNo = no;
            places = 0;
            typeItem = AddItem(root, text("ScoreTypeName") + QLatin1Char('(') + text("ScoreTypeNo") + QLatin1Char(')'),
                               NodeObject({{"OrgID", text("OrgID")},
                                           {"GameID", text("GameID")},
                                           {"ScoreTypeName", text("ScoreTypeName")},
                                           {"ScoreTypeNo", text("ScoreTypeNo")}}));
        }
        if (!TreeBuild::HasText(rows, row, "Place"))
            continue;
        ++places;
        AddItem(typeItem,
                QStringLiteral("第") + text("Place") + QStringLiteral("名:计")
                    + OneDecimal(ArrayFloat(rows, row, "Score")) + QStringLiteral("分;") + MedalText(rows, row),
                NodeObject({{"OrgID", text("OrgID")},
                            {"GameID", text("GameID")},
                            {"ScoreTypeName", text("ScoreTypeName")},
                            {"ScoreTypeNo", text("ScoreTypeNo")},
                            {"Place", text("Place")},
                            {"Score", text("Score")},
                            {"MedalType", text("MedalType")},
                            {"MedalAmount", text("MedalAmount")}}));
    }
    closeType();
    TreeBuild::AttachRoot(tree, root, true);
}

// ---- age-band tree -----------------------------------------------------------

void TDM::FillGroupAgeTree(QTreeWidget* tree, const QString& orgId, int gameId, const QString& sportId)
{
    if (!tree || orgId.isEmpty())
        return;
    TreeBuild::FillScope scope(*this, tree, TreeBuild::FillScope::WorkCallbacks | TreeBuild::FillScope::WaitCursor);
    tree->clear();

    JsonValue request = JsonValue::object();
    request.add("orgid", orgId);
    request.add("functitle", "groupagetree");
    request.add("gameid", QString::number(gameId));
    request.add("sportid", sportId);
    request.add("functionpass", Login.functionpass);
    request.add("userid", Login.userid);
    request.add("mstaffid", Login.staffid);
    const JsonValue* reply = CallOrgBusy(QStringLiteral("Interface_Game_Para_Function"), QString(), &request, true);
    const JsonValue* groups = reply ? ResultRows(reply) : nullptr;
    // No rows at all is a failure; an empty array is a sport without groups.
    if (!groups || !groups->isArray())
        return;

    const int groupCount = RowsCount(groups);
    QTreeWidgetItem* root = AddItem(nullptr, QStringLiteral("年龄组分段设置【") + QString::number(groupCount)
                                                 + QStringLiteral("组】"));
    const QString firstOrg = ArrayText(groups, 0, "orgid");
    const QString firstGame = ArrayText(groups, 0, "gameid");
    const QString firstSport = ArrayText(groups, 0, "sportid");
    for (int g = 0; g < groupCount; ++g) {
        const auto group = [&](const char* key) { return ArrayText(groups, g, key); };
        QString caption = group("grouptitle");
        const int segmentCount = ArrayInt(groups, g, "groupagecounts");
        if (segmentCount != 0)
            caption += QStringLiteral("【") + QString::number(segmentCount) + QStringLiteral("段】");
        const JsonValue groupKeys = NodeObject({{"OrgID", firstOrg},
                                                {"GameID", firstGame},
                                                {"SportID", firstSport},
                                                {"GroupID", group("groupid")},
                                                {"GroupName", group("groupname")}});
        JsonValue groupNode = groupKeys;
        TreeBuild::AddPairs(groupNode, {{"GroupTitle", group("grouptitle")},
                                        {"GroupGender", group("groupgender")},
                                        {"GenderTitle", group("gendertitle")}});
        QTreeWidgetItem* groupItem = AddItem(root, caption, std::move(groupNode));

        JsonValue segmentKeys = groupKeys;
        TreeBuild::AddPairs(segmentKeys, {{"GroupGender", group("groupgender")}});
        const JsonValue* segments = ArrayJson(groups, g, "groupages");
        for (int s = 0; s < RowsCount(segments); ++s) {
            const auto segment = [&](const char* key) { return ArrayText(segments, s, key); };
            QString segmentCaption = segment("groupagetitle");
            const int teamCount = ArrayInt(segments, s, "delegationcounts");
            if (teamCount != 0)
                segmentCaption += QStringLiteral("【") + QString::number(teamCount) + QStringLiteral("代表团分段】");
            JsonValue segmentNode = segmentKeys;
            TreeBuild::AddPairs(segmentNode, {{"StartBirthYear", segment("startbirthyear")},
                                              {"EndBirthYear", segment("endbirthyear")},
                                              {"AthletesLimited", segment("athleteslimited")},
                                              {"EventAthletesLimited", segment("eventathleteslimited")},
                                              {"EventsLimited", segment("eventslimited")},
                                              {"AthletesPercent", segment("athletespercent")},
                                              {"Gender", segment("gender")}});
            QTreeWidgetItem* segmentItem = AddItem(groupItem, segmentCaption, std::move(segmentNode));

            const JsonValue* teams = ArrayJson(segments, s, "delegations");
            for (int t = 0; t < RowsCount(teams); ++t) {
                const auto team = [&](const char* key) { return ArrayText(teams, t, key); };
                JsonValue teamNode = segmentKeys;
                TreeBuild::AddPairs(teamNode, {{"StartBirthYear", team("startbirthyear")},
                                               {"EndBirthYear", team("endbirthyear")},
                                               {"DelegationAthletes", team("delegationathletes")},
                                               {"DelegationEvents", team("delegationevents")},
                                               {"DelegationID", team("delegationid")},
                                               {"DelegationName", team("delegationname")}});
                AddItem(segmentItem, team("delegationtitle"), std::move(teamNode));
            }
        }
    }
    TreeBuild::AttachRoot(tree, root, true);
}
