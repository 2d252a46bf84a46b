// The result pages' lists: the documents of a schedule item, the award events
// of a sport and the rank, record and result lists of a schedule item.
#include "DataModule.h"
#include "DataModule_TreeBuild.h"

#include <QListWidget>
#include <QListWidgetItem>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace {

using DataPairs = std::initializer_list<std::pair<const char*, QString>>;

QListWidgetItem* AddListItem(QListWidget* list, const QString& text, const QString& detail, DataPairs data,
                             const QString& buttonText = QString())
{
    auto* item = new QListWidgetItem(text);
    item->setData(TDM::ListDetailRole, detail);
    item->setData(TDM::ListButtonTextRole, buttonText);
    item->setData(TDM::ListDataRole, QVariant::fromValue(TreeBuild::NodeObject(data)));
    list->addItem(item);
    return item;
}

// Clears the list with its updates suspended and resumes them on every path.
class ListFill {
public:
    explicit ListFill(QListWidget* list) : List(list)
    {
        List->setUpdatesEnabled(false);
        List->clear();
    }
    ~ListFill() { List->setUpdatesEnabled(true); }
    ListFill(const ListFill&) = delete;
    ListFill& operator=(const ListFill&) = delete;

    void SelectFirst()
    {
        if (List->count() > 0)
            List->setCurrentRow(0);
    }

private:
    QListWidget* List;
};

const QString kDocFields = QStringLiteral(
    "OrgID;GameID;SportID;Arrange_No;DocType;DocTypeName;FileName;DocTime;DocStatus;DocSize;Gamedate;StartTime;"
    "SportName;HasRecord;EventName;Gender;GroupName;remark");

QString DocStatusWhere(int mode)
{
    switch (mode) {
    case 0: return QStringLiteral("a.DocStatus=11");
    case 1: return QStringLiteral("a.DocStatus=1");
    case 3: return QStringLiteral("a.DocStatus>=0");
    default: return QStringLiteral("a.DocStatus>=1");
    }
}

QString DocStatusWord(int status)
{
    if (status == 1)
        return QStringLiteral("待审核\t");
    if (status == 11)
        return QStringLiteral("已确认\t");
    return {};
}

QString DocButtonText(int status)
{
    if (status == 1)
        return QStringLiteral("确认");
    if (status == 11)
        return QStringLiteral("操作");
    return {};
}

QString DocGenderWord(const QString& gender)
{
    const QString upper = gender.toUpper();
    if (upper == QLatin1String("M"))
        return QStringLiteral("男子");
    if (upper == QLatin1String("F"))
        return QStringLiteral("女子");
    return QStringLiteral("混合");
}

}  // namespace

QString TDM::ListItemDetail(const QListWidgetItem* item)
{
    return item ? item->data(ListDetailRole).toString() : QString();
}

QString TDM::ListItemButtonText(const QListWidgetItem* item)
{
    return item ? item->data(ListButtonTextRole).toString() : QString();
}

QString TDM::ListItemData(const QListWidgetItem* item, const char* name)
{
    if (!item)
        return {};
    const JsonValue data = item->data(ListDataRole).value<JsonValue>();
    const JsonValue* value = data.find(name);
    return value ? value->valueQText() : QString();
}

bool TDM::SqlIntegerText(const QString& text, QString& sql)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    sql = QString::number(value);
    return true;
}

void TDM::FillProcessingDocs(QListWidget* list, const QString& orgId, const QString& gameId, const QString& sportId,
                             const QString& scheduleId, int mode)
{
    if (!list)
        return;
    ListFill fill(list);
    QString game, schedule;
    if (!SqlIntegerText(gameId, game) || !SqlIntegerText(scheduleId, schedule))
        return;

    const QString sql =
        QStringLiteral(
            "select a.OrgID,a.GameID,a.SportID,a.Arrange_No,a.DocType,b.DocTypeName,a.FileName,a.DocTime,"
            "a.DocStatus,a.DocSize,c.Gamedate,c.StartTime,f.SportName,"
            "case when f.HasRecord<>0 then 1 else 0 end as HasRecord,d.EventName,e.Gender,e.GroupName,"
            "isnull(c.round,'')+isnull(c.MatchNo,'')+isnull(c.Grouping,'') as remark"
            " from IRS_Processing_Docs a"
            " left join Info_Doc_Type b on b.DocType=a.DocType"
            " left join IRS_Arrange_Event c on c.OrgID=a.OrgID and c.GameID=a.GameID and c.SportID=a.SportID"
            " and c.Arrange_No=a.Arrange_No"
            " left join Info_Game_Sport_Events d on d.OrgID=c.OrgID and d.GameID=c.GameID and d.SportID=c.SportID"
            " and d.EventID=c.EventID"
            " left join Info_Game_Sport_Groups e on e.OrgID=d.OrgID and e.GameID=d.GameID and e.SportID=d.SportID"
            " and e.GroupID=d.GroupID"
            " left join Info_Game_Sports f on f.OrgID=c.OrgID and f.GameID=c.GameID and f.SportID=c.SportID")
        + QStringLiteral(" where a.OrgID=") + TInterfaceFunc::QuotedSql(orgId) + QStringLiteral(" and ")
        + DocStatusWhere(mode) + QStringLiteral(" and a.GameID=") + game + QStringLiteral(" and a.SportID=")
        + TInterfaceFunc::QuotedSql(sportId) + QStringLiteral(" and a.Arrange_No=") + schedule
        + (mode == 2 ? QStringLiteral(" order by a.DocStatus,a.DocType") : QStringLiteral(" order by a.DocType"));
    const JsonValue* rows = QuerySql(kDocFields, sql);

    const int count = TreeBuild::RowsCount(rows);
    for (int i = 0; i < count; ++i) {
        const int docType = ArrayInt(rows, i, "DocType");
        const int status = ArrayInt(rows, i, "DocStatus");
        QString text = ArrayText(rows, i, "DocTypeName");
        if (docType >= 20)
            text += QLatin1Char('\t') + ArrayText(rows, i, "FileName");
        QString detail = (mode > 0 ? DocStatusWord(status) : QString()) + QStringLiteral("上传时间:")
                         + ArrayText(rows, i, "DocTime") + QStringLiteral("\t大小:") + ArrayText(rows, i, "DocSize")
                         + QStringLiteral("K\t(") + ArrayText(rows, i, "SportName");
        if (docType < 70)
            detail += DocGenderWord(ArrayText(rows, i, "Gender")) + ArrayText(rows, i, "GroupName")
                      + ArrayText(rows, i, "EventName") + QLatin1Char(' ') + ArrayText(rows, i, "remark");
        detail += QLatin1Char(')');
        AddListItem(list, text, detail,
                    {{"orgid", ArrayText(rows, i, "OrgID")},
                     {"gameid", ArrayText(rows, i, "GameID")},
                     {"sportid", ArrayText(rows, i, "SportID")},
                     {"scheduleid", ArrayText(rows, i, "Arrange_No")},
                     {"doctype", ArrayText(rows, i, "DocType")},
                     {"docstatus", ArrayText(rows, i, "DocStatus")},
                     {"hasrecord", ArrayText(rows, i, "HasRecord")}},
                    DocButtonText(status));
    }
    fill.SelectFirst();
}

void TDM::FillAwardEvents(QListWidget* list, const QString& orgId, const QString& gameId, const QString& sportId)
{
    if (!list)
        return;
    ListFill fill(list);
    // A game id that is not an integer sends nothing; the list stays empty.
    QString game;
    if (!SqlIntegerText(gameId, game))
        return;

    const QString sql =
        QStringLiteral("select a.OrgID,a.GameID,a.SportID,a.DelegationID,b.DelegationName,a.AwardScore,"
                       "a.AwardGolden,a.remark from Info_Game_Award_Event a left outer join Info_Game_Delegations b"
                       " on a.OrgID=b.OrgID and a.GameID=b.GameID and a.DelegationID=b.DelegationID where a.orgid=")
        + TInterfaceFunc::QuotedSql(orgId) + QStringLiteral(" and a.gameid=") + game
        + QStringLiteral(" and a.sportid=") + TInterfaceFunc::QuotedSql(sportId)
        + QStringLiteral(" order by a.DelegationID");
    const JsonValue* rows =
        QuerySql(QStringLiteral("OrgID;GameID;SportID;DelegationID;DelegationName;AwardScore;AwardGolden;remark"), sql);

    const int count = TreeBuild::RowsCount(rows);
    for (int i = 0; i < count; ++i) {
        QString detail;
        const double score = ArrayFloat(rows, i, "AwardScore");
        const double golden = ArrayFloat(rows, i, "AwardGolden");
        if (score > 0)
            detail += QStringLiteral("加分:") + QString::asprintf("%.2f", score);
        if (golden > 0)
            detail += QStringLiteral("\t加牌:") + QString::asprintf("%.1f", golden);
        AddListItem(list, ArrayText(rows, i, "DelegationName"), detail,
                    {{"orgid", ArrayText(rows, i, "OrgID")},
                     {"gameid", ArrayText(rows, i, "GameID")},
                     {"sportid", ArrayText(rows, i, "SportID")},
                     {"delegationid", ArrayText(rows, i, "DelegationID")},
                     {"awardscore", ArrayText(rows, i, "AwardScore")},
                     {"awardgolden", ArrayText(rows, i, "AwardGolden")}});
    }
    fill.SelectFirst();
}

void TDM::FillRankLists(QListWidget* list, const QString& orgId, const QString& gameId, const QString& sportId,
                        const QString& scheduleId, int docType)
{
    if (!list || sportId.isEmpty())
        return;
    ListFill fill(list);
    if (docType < 7 || docType > 16)
        return;

    const bool rankList = docType == 7 || docType == 16;
    const bool resultList = docType >= 9 && docType <= 15;
    JsonValue request = JsonValue::object();
    request.add("functitle", rankList ? "ranklist" : resultList ? "resultlist" : "recordlist");
    request.add("userid", Login.userid);
    request.add("mstaffid", Login.staffid);
    request.add("functionpass", Login.functionpass);
    // The lists belong to the game's organisation, like the page's other document requests.
    request.add("orgid", orgId);
    request.add("gameid", gameId);
    request.add("sportid", sportId);
    if (rankList)
        request.add("groupid", "");
    if (resultList)
        request.add("resulttype", QString::number(docType));
    request.add("arrangeno", scheduleId);
    request.add("mode", "1");
    const JsonValue* reply = CallOrg(QStringLiteral("Interface_Game_Info_Func"), QString(), &request);
    if (!reply)
        return;

    QString message;
    const int count = RowCountMsg(reply, message);
    for (int i = 0; i < count; ++i) {
        QString detail = ValueText(reply, i, "details");
        const QString resultDetails = ValueText(reply, i, "resultdetails");
        if (docType == 15 && !resultDetails.isEmpty())
            detail += QStringLiteral("\t[") + resultDetails + QLatin1Char(']');
        AddListItem(list, ValueText(reply, i, "title"), detail,
                    {{"resultdetails", resultDetails},
                     {"orgid", ValueText(reply, i, "orgid")},
                     {"gameid", ValueText(reply, i, "gameid")},
                     {"sportid", ValueText(reply, i, "sportid")},
                     {"arrangeno", ValueText(reply, i, "arrangeno")},
                     {"resultid", ValueText(reply, i, "resultid")}},
                    QStringLiteral("删除"));
    }
}
