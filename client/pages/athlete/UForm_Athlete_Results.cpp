// The competition results of an athlete: the list of both result stores,
// the results found by identity-card number and the coach link.
#include "UForm_Athlete.h"

#include "AthleteRecordRows.h"
#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "Interface_Function.h"
#include "ItemListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QLabel>

void TFrmAthlete::mInfo_ResultGameClick(QObject* /*Sender*/)
{
    TabControl1->setCurrentWidget(tabGameResult);
    // The column boxes and the batch memo it resets once a context are the tab's entry.
    GameResultTabPrepared = true;
    if (!CurrentAthlete.athleteid.isEmpty())
        LoadGameResults(CurrentAthlete.athleteid);
}

TItemListView* TFrmAthlete::pageList(const char* name) const
{
    for (TItemListView* list : PageLists)
        if (list->objectName() == QLatin1String(name))
            return list;
    return nullptr;
}

void TFrmAthlete::LoadGameResults(const QString& athleteId)
{
    ListGameResults(athleteId, QString());
}

void TFrmAthlete::ListGameResults(const QString& athleteId, const QString& extraFilter)
{
    if (athleteId.isEmpty() && extraFilter.isEmpty())
        return;
    const LoginRecord& login = DM->Login;
    const QString org = TInterfaceFunc::QuotedSql(login.orgid);
    const QString platformSelect = QStringLiteral(
        "select Type,a.athleteID,c.fxm as Name,ResultID,gameClass,gameName,gameDate,gameAddr,GameGroup,EventName,"
        "GameGroup+EventName as EventName1,gameResult,gameRank,RecordType,Ismain,Remark,a.SchoolID,SportName from  "
        "IRS_GameResult_Athlete a");
    const QString platformJoin = QStringLiteral(" left outer join tbAthlete_info c on a.OrgID=c.OrgID and a.AthleteID=c.fGlid ");
    const QString athlete = athleteId.isEmpty()
                                ? extraFilter
                                : QStringLiteral(" and a.AthleteID=") + TInterfaceFunc::QuotedSql(athleteId) + u' ';
    // Results kept under another record of the same identity number.
    const bool sameCard = !athleteId.isEmpty() && !CurrentAthlete.idcard.isEmpty();
    const QString others = QStringLiteral(" union ") + platformSelect + u' ' + platformJoin
                           + QStringLiteral(" where a.OrgID=") + org + QStringLiteral(" and a.IDCardNo=")
                           + TInterfaceFunc::QuotedSql(CurrentAthlete.idcard);
    const QString notThis = QStringLiteral(" and a.AthleteID<>") + TInterfaceFunc::QuotedSql(athleteId) + u' ';
    QString sql;
    if (login.orgfunctype == 0 || login.orgfunctype == 6) {
        sql = platformSelect + platformJoin + QStringLiteral(" where a.OrgID=") + org + QStringLiteral(" and a.SchoolID=")
              + TInterfaceFunc::QuotedSql(PageSchoolId) + QStringLiteral(" and Type in (0,1) ") + athlete;
        if (sameCard)
            sql += others + QStringLiteral(" and Type=2 ") + notThis;
        sql += QStringLiteral(" order by ResultID DESC");
    } else {
        sql = QStringLiteral("select 0 as Type,a.athleteID,c.fxm as Name,id as ResultID,gameClass,gameName,gameDate,"
                             "gameAddr,GameGroup,EventName,GameGroup+EventName as EventName1,gameResult,gameRank,"
                             "RecordType,Ismain,Remark,a.SchoolID,b.TeamName as SportName from ( school..Result_Game a "
                             " left outer join tbAthlete_info c on a.SchoolID=c.SchoolID and a.AthleteID=c.fGlid )"
                             " left outer join school..Info_Team b on a.schoolid=b.schoolID and a.TeamID=b.TeamID "
                             "where a.SchoolID=")
              + TInterfaceFunc::QuotedSql(PageSchoolId) + athlete;
        if (sameCard)
            sql += others + QStringLiteral(" and a.Type in (1,2) ") + notThis;
        sql += QStringLiteral(" order by gameDate DESC, ResultID DESC");
    }
    TItemListView* list = pageList("ListResult");
    {
        TItemListView::Fill fill(list);
        const JsonValue* rows = DM->QuerySql(
            QStringLiteral("gameClass;gameName;gameDate;gameAddr;GameGroup;EventName;EventName1;gameResult;gameRank;"
                           "RecordType;Ismain;ResultID;SchoolID;athleteID;Name;Type;SportName;Remark"),
            sql);
        for (int i = 0, n = recordRowCount(rows); i < n; ++i) {
            auto v = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
            QString text = v("gameName") + u'\t' + v("gameClass") + u'\t' + v("gameDate") + u'\t' + v("gameAddr");
            if (!v("Remark").isEmpty())
                text += QStringLiteral("\t【") + v("Remark") + QStringLiteral("】");
            const QString detail = v("Name") + u'\t' + v("SportName") + u'\t' + v("EventName1") + u'\t'
                                   + v("gameResult") + QStringLiteral("\t第") + v("gameRank") + QStringLiteral("名\t")
                                   + v("RecordType");
            const int type = TDM::ArrayInt(rows, i, QStringLiteral("Type"));
            const QString button = type == 0 ? QStringLiteral("删除")
                                   : type == 1 ? QStringLiteral("外部成绩")
                                               : QStringLiteral("解除");
            JsonValue data = JsonValue::object();
            const std::pair<const char*, const char*> keys[] = {
                {"athleteid", "athleteID"},   {"athletename", "Name"},  {"resultid", "ResultID"},
                {"schoolid", "SchoolID"},     {"gamename", "gameName"}, {"gameclass", "gameClass"},
                {"gamedate", "gameDate"},     {"gameaddr", "gameAddr"}, {"resulttype", "Type"},
                {"gamegroup", "GameGroup"},   {"eventname", "EventName"}, {"recordtype", "RecordType"},
                {"gameresult", "gameResult"}, {"gamerank", "gameRank"}, {"sportname", "SportName"},
                {"remark", "Remark"}};
            for (const auto& [key, column] : keys)
                data.add(key, v(column));
            list->AddItem(text, detail, std::move(data), button);
        }
    }
    if (list->count() > 0)
        list->setCurrentRow(0);
    lbGameResult->setText(CurrentAthlete.name + QStringLiteral(" 已登记的参赛成绩列表"));
}


void TFrmAthlete::createGameResultControls()
{
}

void TFrmAthlete::RefillGameResultTree(bool clearAthlete)
{
    if (clearAthlete)
        CurrentAthlete.athleteid.clear();
    ResultTreeYear.clear();
    ResultTreeGameClass.clear();
    ResultTreeGameName.clear();
    DM->FillGameResultTree(treeCoachs, PageSchoolId, PageSchoolName, CoachTreeKind);
}
