// The order book of one game sport (the entry check's answer when it fails,
// the entry lists, the athlete lists, the head counts and the statistics per
// event in one document) and the contact list that closes it for managers.
#include "GameListContext.h"
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "RVEFrame.h"

namespace {

// The competing units that entered athletes in the sport; the contact list
// reads the normal athletes table whatever the data set.
QString OrderBookEnteredUnitsClause(const QString& orgId, int gameId, const QString& sportId)
{
    return QStringLiteral(" and fUnitName in ( ")
           + QStringLiteral(" select distinct d.DelegationEnroll from Entry_Game_AthleteInfo c ")
           + QStringLiteral(" left outer join Info_Game_Delegations d on c.OrgID=d.OrgID and c.GameID=d.GameID and "
                            "c.DelegationID=d.DelegationID  ")
           + QStringLiteral(" where c.OrgID=%1  ").arg(TInterfaceFunc::QuotedSql(orgId))
           + QStringLiteral(" and c.GameID=%1").arg(gameId)
           + QStringLiteral(" and c.SportID=%1  ").arg(TInterfaceFunc::QuotedSql(sportId))
           + QStringLiteral(" )  ");
}

}  // namespace

void TReportForm::BuildOrderBook(const QString& orgId, int gameId, const QString& sportId, int dataMode)
{
    myRVE->NewReport();
    if (sportId.isEmpty()) {
        RefuseBuild(QStringLiteral("未指定报表的项目"));
        return;
    }
    // Without a staff id the scope is refused: no manager's view by default.
    const std::optional<ReportUserScope> user = LoadReportUserScope(orgId, TScopeForm::Short);
    if (!user)
        return;
    const int staffType = user->StaffType;
    const QString unit = user->Unit.trimmed();

    const JsonValue* header = LoadGameSportHeader(
        orgId, gameId, sportId, QStringLiteral("GameName;SportName;NeedResult;SportEnroll;EntryListType;NeedBibID;"
                                               "EntrySourceType"),
        QStringLiteral("select c.GameName,c.EntrySourceType,SportName,NeedResult,SportEnroll,EntryListType,NeedBibID "));
    if (!header)
        return;
    const QString gameName = myRVE->RowText(header, 0, QStringLiteral("GameName")).trimmed();
    const QString sportName = myRVE->RowText(header, 0, QStringLiteral("SportName")).trimmed();
    const int entrySource = myRVE->RowText(header, 0, QStringLiteral("EntrySourceType")).trimmed().isEmpty()
                                ? 0
                                : StrictRowInt(*myRVE, header, 0, QStringLiteral("EntrySourceType"));

    QString title = gameName + QLatin1Char('_');
    if (!gameName.contains(sportName))
        title += sportName + QLatin1Char('_');
    if (!unit.isEmpty())
        title += unit + QLatin1Char('_');
    title += QStringLiteral("报名秩序单") + DataModeTitleMark(dataMode);

    const QString noteTail = sportName + QLatin1Char('-') + gameName;
    const auto note = [&](const QString& prefix) { ShowProgressText(prefix + noteTail); };

    bool listsAppended = false;
    if (dataMode == 0) {
        note(QStringLiteral("秩序单-开始报名规则检查-"));
        // Only no answer puts the server's text in front of the book.
        if (!RequestEntryCheck(*myRVE, orgId, gameId, sportId)) {
            myRVE->SetReportTitle(title);
            myRVE->NewReport();
            myRVE->AddPaperLine(title, 6, 1);
            myRVE->AddPaperLine(myRVE->LastServerError(), 11, 0);
            myRVE->AddPaperLine(QStringLiteral("\r"), 11, 0);
            listsAppended = true;
        }
        note(QStringLiteral("秩序单-完成报名规则检查-"));
    }

    note(QStringLiteral("秩序单-开始运动员名单-"));
    BuildDelegationEntryLists(orgId, gameId, sportId, dataMode, listsAppended, false);
    note(QStringLiteral("秩序单-开始报项名单-"));
    BuildEventAthleteLists(orgId, gameId, sportId, dataMode, true, false);
    note(QStringLiteral("秩序单-开始代表队统计-"));
    BuildUnitEntryStats(orgId, gameId, sportId, dataMode, true, false);

    const bool withContacts = entrySource != 0 && staffType == 22;
    note(QStringLiteral("秩序单-开始项目统计-"));
    BuildEventEntryStats(orgId, gameId, sportId, dataMode, true, !withContacts);
    if (withContacts) {
        note(QStringLiteral("秩序单-完成项目统计-"));
        BuildContactList(orgId, gameId, sportId, dataMode, true);
        note(QStringLiteral("秩序单-完成参赛单位联系表-"));
    } else {
        note(QStringLiteral("秩序单-已完成项目统计-"));
    }

    // The sections titled the document after themselves. The book is read
    // from its first page, not from where its last section ended.
    myRVE->SetReportTitle(title);
    myRVE->StorePageOrientation(0);
    myRVE->MoveDocCaretToTop();
    note(QStringLiteral("秩序单-完成-"));
}

void TReportForm::BuildContactList(const QString& orgId, int gameId, const QString& sportId, int, bool moveToTop)
{
    if (sportId.isEmpty())
        return;
    // A role that is no number is no manager; no staff id is refused.
    const std::optional<ReportUserScope> user = LoadReportUserScope(orgId, TScopeForm::Full, false);
    if (!user || user->StaffType != 22)
        return;

    const QString units = OrderBookEnteredUnitsClause(orgId, gameId, sportId);
    const JsonValue* counted = myRVE->OpenSqlRows(
        QStringLiteral("Counts"), QStringLiteral("select Count(*) as Counts from Info_Unit a  ")
                                      + QStringLiteral(" where a.OrgID=%1 and a.Type=4  ")
                                            .arg(TInterfaceFunc::QuotedSql(orgId))
                                      + units);
    // One competing unit needs no list of contacts.
    if (!counted || !counted->isArray() || counted->empty()
        || myRVE->RowInt(counted, 0, QStringLiteral("Counts")) <= 1)
        return;

    const JsonValue* header = LoadGameSportHeader(
        orgId, gameId, sportId,
        QStringLiteral("GameName;EntrySourceType;SportName;NeedResult;SportEnroll;EntryListType;NeedBibID;GameClass;"
                       "GameUnit"),
        QStringLiteral("select c.GameName,c.EntrySourceType,SportName,NeedResult,SportEnroll,EntryListType,NeedBibID,"
                       "GameClass,GameUnit "));
    if (!header)
        return;
    const QString gameName = myRVE->RowText(header, 0, QStringLiteral("GameName"));
    const QString sportName = myRVE->RowText(header, 0, QStringLiteral("SportName"));
    // A game class that is no number stops the build.
    StrictRowInt(*myRVE, header, 0, QStringLiteral("GameClass"));

    const QString sql =
        QStringLiteral("select a.fUnitName,a.fUnitShortName,a.AdminMobile,b.Name,b.IDCard from Info_Unit a  ")
        + QStringLiteral(" left outer join Info_Staff b on a.OrgID=b.OrgID and a.AdminMobile=b.OrgUserID and "
                         "b.StaffType=24 ")
        + QStringLiteral(" where a.OrgID=%1 and a.Type=4  ").arg(TInterfaceFunc::QuotedSql(orgId)) + units
        + QStringLiteral(" order by a.fUnitName  ");
    ShowStandardTableEx(sql, QStringLiteral("fUnitName;fUnitShortName;Name;AdminMobile"),
                        QStringLiteral("参赛单位名称;参赛单位简称;联系人姓名;联系电话"),
                        QStringLiteral("160C;160C;60C;60C"), QString(),
                        gameName + QStringLiteral("参赛单位联系人名单"),
                        QStringLiteral("项目：") + sportName + QStringLiteral(" "), QString(), 1, 1, 40,
                        moveToTop ? 1 : 0);
}
