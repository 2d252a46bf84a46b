// The schedule tree: one request for the whole schedule of the bound game
// sport, turned into units, schedule items, their documents and heats.
#include "UForm_Result_VRS.h"

#include "DataModule.h"
#include "DataModule_TreeBuild.h"
#include "Interface_Function.h"
#include "VRS_Function.h"

#include <QTreeWidget>

namespace {

using TreeBuild::NodePairs;

// The row under the client's cursor.
class TScheduleRow {
public:
    // Holds a reference and no row data, so the same object answers for whichever record the
    // client's cursor stands on at the time of the call.
    explicit TScheduleRow(TSQLServerFunc& client) : Client(client) {}
    // A column missing from the result reads as an empty text, so callers can't tell it from an
    // empty one.
    QString text(const char* key) const
    {
        TSQLFieldFunc* field = Client.ResultField(QLatin1String(key));
        return field ? field->AsString() : QString();
    }
    // A missing column reads as 0. That matters for tests such as arrangestatus >= 0, which then
    // pass, while tests with > 0 fail.
    int number(const char* key) const
    {
        TSQLFieldFunc* field = Client.ResultField(QLatin1String(key));
        return field ? field->AsInteger() : 0;
    }
    bool flag(const char* key) const
    {
        TSQLFieldFunc* field = Client.ResultField(QLatin1String(key));
        return field && field->AsBoolean();
    }
    // Row fields copied as texts.
    void copy(JsonValue& node, std::initializer_list<const char*> keys) const
    {
        // Makes room for the whole batch at once on top of what the node already holds, since
        // addNode calls copy twice on the same node.
        node.reserve(node.size() + keys.size());
        for (const char* key : keys)
            node.add(key, text(key));
    }

private:
    TSQLServerFunc& Client;
};

// The publication mark of two flags; "" when neither is set.
QString publicationMark(const char* both, const char* first, const char* second, int a, int b)
{
    // The marks arrive as UTF-8 bytes and are decoded here. With a = 1 and b = 0 the result is the
    // text in first; a negative flag counts as not set.
    if (a > 0 && b > 0)
        return QString::fromUtf8(both);
    if (a > 0)
        return QString::fromUtf8(first);
    if (b > 0)
        return QString::fromUtf8(second);
    return QString();
}

// Decides the enablemodify value of a node. Power 6 opens types 6, 7, 8, 12 and 13 but not 11, and
// power 2 opens 11 alone. Types 1, 2 and 10 stay closed even at power 8, and a type not listed,
// such as 3, 5 or 9, needs 8 or more.
bool editable(int docType, int power)
{
    switch (docType) {
    case 1:
    case 2:
    case 10: return false;
    case 11: return power >= 8 || power == 2;
    case 6:
    case 7:
    case 8:
    case 12:
    case 13: return power >= 8 || power == 6;
    default: return power >= 8;
    }
}

}  // namespace

void TFrmResult_VRS::ReloadScheduleTree()
{
    LoadScheduleTree(QString());
}

void TFrmResult_VRS::LoadScheduleTree(const QString& matchFilter)
{
    // A copy: the draw passes CurMatchName, which the reset below empties.
    const QString match = matchFilter;
    if (!OnsiteClient->IsGameBound()) {
        // No bound game: nothing of an earlier binding may stay clickable.
        treeSchedlues->clear();
        JudgePower = 0;
        DM->ShowQrCode(QString(), imgQRCode);
        return;
    }
    // Read before the nodes are built, because each document node stores its own enablemodify from
    // it. A change of power shows in the tree only after the next load.
    JudgePower = OnsiteClient->GetJudgePower(DM->Login.staffid);
    ResetScheduleView();
    TreeBuild::FillScope scope(*DM, treeSchedlues, TreeBuild::FillScope::WaitCursor);
    treeSchedlues->clear();
    // The root is built without a tree and filled detached; AttachRoot hands it over once all rows
    // are in.
    auto* root = TreeBuild::AddItem(nullptr, CurGameName + QStringLiteral("-") + CurSportCaption);

    const int power = JudgePower;
    const TScheduleRow row(*OnsiteClient);
    std::vector<QTreeWidgetItem*> units;
    QTreeWidgetItem* unit = nullptr;
    int unitCount = 0;
    int rowCount = 0;
    int previousUnit = -1;
    // The item count of a unit is known only when its last row has passed, so the caption is
    // completed afterwards. On the first row there is no unit yet and only the counter is reset.
    const auto closeUnit = [&] {
        if (unit && unitCount > 0)
            unit->setText(0, unit->text(0) + TreeBuild::CountSuffix(unitCount, QStringLiteral("项")));
        unitCount = 0;
    };

    OnsiteClient->GetSchedulesList(match);
    for (OnsiteClient->MoveFirst(); !OnsiteClient->AtEnd(); OnsiteClient->MoveNext()) {
        const int matchId = row.number("matchid");
        // A unit ends where matchid changes, so the rows must come grouped by it: 5, 5, 7 gives
        // two units, but 5, 7, 5 would give three.
        if (matchId != previousUnit) {
            previousUnit = matchId;
            closeUnit();
            JsonValue node = JsonValue::object();
            row.copy(node, {"matchid", "matchname", "gamedate"});
            unit = TreeBuild::AddItem(root,
                                      row.text("matchname") + QStringLiteral("（") + row.text("gamedate")
                                          + QStringLiteral(" ") + row.text("session") + QStringLiteral("）"),
                                      std::move(node));
            units.push_back(unit);
        }

        // The schedule item.
        QString caption = row.text("starttime") + QStringLiteral(" ") + row.text("eventtitle");
        // With start time 09:00, title A, class B and round C the caption reads "09:00 A（B） C";
        // without a class the brackets are left out.
        if (!row.text("eventclass").isEmpty())
            caption += QStringLiteral("（") + row.text("eventclass") + QStringLiteral("）");
        caption += QStringLiteral(" ") + row.text("round");
        if (row.number("ismerged") > 0)
            caption += QStringLiteral("【") + row.text("mergedeventtitle") + QStringLiteral("】");
        JsonValue itemNode = JsonValue::object();
        // A click on the item fills the schedule edit fields from this copy without a new request,
        // so a key read there has to be listed here.
        row.copy(itemNode, {"matchid", "matchname", "scheduleid", "eventid", "groupid", "gender", "eventname",
                            "groupname", "round", "roundno", "gamedate", "starttime", "venue", "eventtitle",
                            "ismerged", "eventclass", "mergedeventid", "mergedeventclass", "sportid",
                            "arrangepublished", "resultpublished", "rankpublished"});
        QTreeWidgetItem* item = TreeBuild::AddItem(unit, caption, std::move(itemNode));

        const int arrangeStatus = row.number("arrangestatus");
        const int resultStatus = row.number("resultstatus");
        // The heat count is used only once the item is arranged. With arrangestatus 0 and
        // heatcounts 4 no heat nodes appear.
        const int heats = arrangeStatus > 0 ? row.number("heatcounts") : 0;
        // The mark goes into the visible caption only, while "title" is stored without it.
        // captionFromFlags relies on that when it puts a fresh mark behind the title.
        const auto addNode = [&](QTreeWidgetItem* parent, const QString& title, int docType, const QString& mark,
                                 std::initializer_list<const char*> keys, NodePairs extra) {
            JsonValue node = JsonValue::object();
            row.copy(node, {"matchid", "matchname", "scheduleid", "eventid", "round", "roundno", "eventclass",
                            "sportid", "eventtitle"});
            node.add("doctype", QString::number(docType));
            node.add("enablemodify", editable(docType, power) ? "1" : "0");
            node.add("title", title);
            row.copy(node, keys);
            TreeBuild::AddPairs(node, extra);
            return TreeBuild::AddItem(parent, title + mark, std::move(node));
        };
        if (row.number("needplan") > 0)
            addNode(item, QStringLiteral("编排及录取计划"), 3, QString(), {}, {});
        // Round 0 and all-round items get type 1, the others type 2; showDocumentView gives the
        // two different columns and titles.
        if (row.number("roundno") == 0 || row.number("isallround") > 0)
            addNode(item, QStringLiteral("参赛名单"), 1, QString(), {"isallround"}, {});
        else
            addNode(item, QStringLiteral("参赛或录取名单"), 2, QString(), {"isallround"}, {});
        // A negative status leaves the node out, and 0 shows it without the arranged suffix. The
        // suffix is part of the stored title, so it survives a caption refresh.
        if (arrangeStatus >= 0) {
            const QString title = QStringLiteral("秩序编排") + (arrangeStatus > 0 ? QStringLiteral("（已编排）") : QString());
            addNode(item, title, 5,
                    publicationMark("【已发布：编排信息+报表】", "【已发布：编排信息】", "【已发布：秩序单报表】",
                                    row.number("arrangepublished"), row.number("startlistpublished")),
                    {"arrangestatus", "resultstatus", "arrangepublished", "resultpublished", "rankpublished",
                     "isallround", "heatcounts"},
                    {});
        }
        if (row.number("needcheck") > 0) {
            const QString title = QStringLiteral("检录结果");
            // A single heat needs no parent: the type 11 node sits directly at document level and
            // carries heat number 1, which showDocumentView reads.
            if (heats == 1) {
                addNode(item, title, 11, QString(),
                        {"arrangestatus", "resultstatus", "arrangepublished", "resultpublished", "rankpublished"},
                        {{"heatno", QStringLiteral("1")}});
            } else {
                QTreeWidgetItem* check = addNode(
                    item, title, 10, QString(),
                    {"arrangestatus", "resultstatus", "arrangepublished", "resultpublished", "rankpublished"}, {});
                // Three heats give children 1 to 3 under the type 10 node; with no heats that node
                // stands alone.
                for (int j = 1; heats > 1 && j <= heats; ++j)
                    addNode(check, QStringLiteral("第%1组检录，可录入").arg(j), 11, QString(), {"needlap"},
                            {{"heatno", QString::number(j)}});
            }
        }
        if (resultStatus >= 0) {
            const QString title =
                QStringLiteral("轮次汇总成绩") + (row.number("confirmstatus") > 0 ? QStringLiteral("（已确认）") : QString());
            // isheight, isdistance and isallround travel with the node because showDocumentView
            // picks the column layout of type 8 from them.
            QTreeWidgetItem* results = addNode(
                item, title, 8,
                publicationMark("【已发布：成绩信息+报表】", "【已发布：成绩信息】", "【已发布：成绩报表】",
                                row.number("resultpublished"), row.number("resultlistpublished")),
                {"arrangestatus", "resultstatus", "arrangepublished", "resultpublished", "rankpublished", "needlap",
                 "isheight", "isdistance", "isallround"},
                {});
            // The first matching flag wins, so an item with both needlap and isheight gets lap
            // nodes of type 7.
            int kind = 6;
            QString kindText = QStringLiteral("小组成绩，可录入");
            if (row.number("needlap") > 0) {
                kind = 7;
                kindText = QStringLiteral("分段成绩，可录入");
            } else if (row.number("isheight") > 0) {
                kind = 12;
                kindText = QStringLiteral("高度成绩，可录入");
            } else if (row.number("isdistance") > 0) {
                kind = 13;
                kindText = QStringLiteral("远度成绩，可录入");
            }
            // Unlike the check nodes, a single heat also gets a child of its own here. The
            // children start without a publication mark; for types 6 and 7 a click or double-click
            // adds it from the server's flags.
            for (int j = 1; j <= heats; ++j)
                addNode(results, QStringLiteral("第%1组").arg(j) + kindText, kind, QString(),
                        {"sportenroll", "needlap", "isheight", "isdistance", "isallround", "eventdistance"},
                        {{"heatno", QString::number(j)}});
        }
        // Only rounds 8 and 9 get a ranking node, and an all-round item gets it without a
        // publication mark.
        const int roundNo = row.number("roundno");
        if (roundNo == 8 || roundNo == 9) {
            const bool allround = row.flag("isallround");
            addNode(item, allround ? QStringLiteral("全能名次") : QStringLiteral("小项名次"), 9,
                    allround ? QString()
                             : publicationMark("【已发布：名次信息+公告】", "【已发布：名次信息】", "【已发布：名次公告】",
                                               row.number("rankpublished"), row.number("ranklistpublished")),
                    {"isallround"}, {});
        }
        ++unitCount;
        ++rowCount;
    }
    // No further row follows the last unit to trigger its count, so it is closed here.
    closeUnit();
    root->setText(0, root->text(0) + QStringLiteral("【共%1项】").arg(rowCount));
    // Attaching comes before expanding, as setExpanded does nothing on an item that belongs to no
    // tree.
    TreeBuild::AttachRoot(treeSchedlues, root, false);
    for (QTreeWidgetItem* u : units)
        u->setExpanded(true);
}
