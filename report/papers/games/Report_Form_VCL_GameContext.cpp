// The game lists' common opening: the user's staff row, the game and sport
// header, the entry tables of the data set and the unit scope.
#include "GameListContext.h"
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "SessionScope.h"
#include "RVEFrame.h"

// Reads a cell that must hold a whole number. The text is trimmed and converted, and whatever
// toInt rejects, such as empty text or "12a", throws ReportBuildStop with the field name as its
// reason. TReportForm::RunReportBuilder catches that exception, so a caller running outside it has
// to handle the stop itself.
int StrictRowInt(const TRVE_Frame& frame, const JsonValue* rows, int row, const QString& field)
{
    bool ok = false;
    const int value = frame.RowText(rows, row, field).trimmed().toInt(&ok);
    if (!ok)
        throw ReportBuildStop{field};
    return value;
}

// The four names are filled in by position: event athletes, entries, athlete info, staff. The unit
// statistics paste them into SQL text without quoting, so they have to stay fixed literals and
// never come from input.
EntryTableSet SelectEntryTableSet(int dataMode)
{
    switch (dataMode) {
    case 0:
        return {QStringLiteral("Entry_Game_Event_Athletes"), QStringLiteral("Entry_Game_Event_Entries"),
                QStringLiteral("Entry_Game_AthleteInfo"), QStringLiteral("Entry_Game_Staff")};
    case 8:
        // The staff table has no on-site form.
        return {QStringLiteral("VRS_Entry_Game_Event_Athletes"), QStringLiteral("VRS_Entry_Game_Event_Entries"),
                QStringLiteral("VRS_Entry_Game_AthleteInfo"), QStringLiteral("Entry_Game_Staff_Test")};
    case 9:
        return {QStringLiteral("Entry_Game_Event_Athletes_IRS"), QStringLiteral("Entry_Game_Event_Entries_IRS"),
                QStringLiteral("Entry_Game_AthleteInfo_IRS"), QStringLiteral("Entry_Game_Staff_IRS")};
    // Mode 1 and every mode not listed above, negative ones included, read the _Test tables. An
    // unknown mode therefore never reaches the unsuffixed tables of mode 0.
    default:
        return {QStringLiteral("Entry_Game_Event_Athletes_Test"), QStringLiteral("Entry_Game_Event_Entries_Test"),
                QStringLiteral("Entry_Game_AthleteInfo_Test"), QStringLiteral("Entry_Game_Staff_Test")};
    }
}

// Suffix for the document title: in mode 9 a title ending in "报名人数统计表" becomes "报名人数统计表_IRS成绩".
// Modes without a case add nothing.
QString DataModeTitleMark(int dataMode)
{
    switch (dataMode) {
    case 1:
        return QStringLiteral("_测试");
    case 8:
        return QStringLiteral("_VRS成绩");
    case 9:
        return QStringLiteral("_IRS成绩");
    default:
        return {};
    }
}

// True means that a reply came back at all; its rows are not looked at here. The group is sent
// empty and testmode is fixed at "0", whatever data mode the calling report uses.
bool RequestEntryCheck(TRVE_Frame& frame, const QString& orgId, int gameId, const QString& sportId)
{
    JsonValue request = frame.SessionRequest(orgId);
    request.add("gameid", QString::number(gameId));
    request.add("sportid", sportId);
    request.add("groupid", QString());
    request.add("testmode", QStringLiteral("0"));
    request.add("functitle", QStringLiteral("entrycheck"));
    return frame.CallInterfaceRows(QStringLiteral("Interface_Entry_Function"), QString(), &request) != nullptr;
}

// Bracketed counterpart of DataModeTitleMark for the heading on the paper. Both switches have to
// list the same modes, or title and heading would disagree about the data shown.
QString DataModeHeadingMark(int dataMode)
{
    switch (dataMode) {
    case 1:
        return QStringLiteral("【测试】");
    case 8:
        return QStringLiteral("【VRS成绩】");
    case 9:
        return QStringLiteral("【IRS成绩】");
    default:
        return {};
    }
}

// Turns the user's role into at most one main filter: Unit, or School when no unit applies.
// Declare narrows further by the declared unit. For a by-unit user with gameClass 2 and dataMode
// 0, Unit and Declare are both copied from the user and School stays false.
UnitScope ResolveUnitScope(const ReportUserScope& user, int gameClass, int entrySourceType, int dataMode,
                           int schoolAbove)
{
    const int s = user.StaffType;
    UnitScope scope;
    const bool byUnit = SessionScope::ScopedByUnit(s);
    const bool bySchool = SessionScope::ScopedBySchool(s);
    if (gameClass != 1 && byUnit)
        scope.Declare = user.UnitDeclare;
    // Modes 8 and 9 leave Unit empty for every role. Declare may already be filled by then, which
    // is why the unit statistics look at it only after finding Unit non-empty.
    const bool onsiteOrPublished = dataMode == 8 || dataMode == 9;
    if (!onsiteOrPublished) {
        // Class 1 picks by exact role number: 34 filters by the declared unit, 24 by the own unit.
        // A school user needs a source type above 0 here; schoolAbove plays no part in this
        // branch.
        if (gameClass == 1) {
            if (s == 34)
                scope.Unit = user.UnitDeclare;
            else if (s == 24)
                scope.Unit = user.Unit;
            else if (bySchool && entrySourceType > 0 && !user.SchoolName.isEmpty())
                scope.Unit = user.SchoolName;
        } else {
            // The comparison is strict: with schoolAbove 1, source type 1 leaves Unit empty and
            // type 2 uses the school name.
            if (byUnit)
                scope.Unit = user.Unit;
            else if (bySchool && entrySourceType > schoolAbove && !user.SchoolName.isEmpty())
                scope.Unit = user.SchoolName;
        }
    }
    // Must come after Unit is settled. A school user who got no unit name, for instance in mode 9
    // or with an empty SchoolName, is flagged for filtering by school instead, so Unit and School
    // are never both set.
    scope.School = scope.Unit.isEmpty() && bySchool;
    return scope;
}

// Returns the scope, or nullopt after storing a reason through RefuseBuild. A custom selectColumns
// replaces the select list but not the field list, so it has to supply the names that the chosen
// form reads.
std::optional<ReportUserScope> TReportForm::LoadReportUserScope(const QString& orgId, TScopeForm form,
                                                                bool strictStaffType,
                                                                const QString& selectColumns)
{
    // Without a staff id there is no user to scope: refused, never the
    // manager's view.
    const QString staffId = myRVE->SessionStaffId;
    if (staffId.isEmpty()) {
        RefuseBuild(QStringLiteral("未设置当前用户，不能确定报表的数据范围"));
        return std::nullopt;
    }
    const bool full = form == TScopeForm::Full;
    const QString fields = full ? QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit;SchoolName;"
                                                 "UnitDeclare")
                                : QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit");
    QString columns = selectColumns;
    if (columns.isEmpty())
        columns = full ? QStringLiteral("Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,a.Unit,SchoolName,UnitDeclare")
                       : QStringLiteral("Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,Unit");
    QString sql = QStringLiteral(" select %1 from Info_Staff a ").arg(columns);
    // The outer join keeps a staff row whose OrgSchoolID matches no school. An inner join would
    // drop that user and end in the refusal for an empty result below.
    if (full)
        sql += QStringLiteral(" left outer join School..Info_School b on a.OrgSchoolID=b.SchoolID ");
    sql += QStringLiteral(" where a.OrgID=%1 ").arg(TInterfaceFunc::QuotedSql(orgId));
    sql += QStringLiteral(" and a.StaffID=%1 ").arg(TInterfaceFunc::QuotedSql(staffId));
    const JsonValue* rows = myRVE->OpenSqlRows(fields, sql);
    // A null or non-array result is a failed read and carries the server's error; an empty array
    // is a valid answer meaning no such person, and gets its own message.
    if (!rows || !rows->isArray()) {
        RefuseBuild(QStringLiteral("读取当前用户资料失败：") + myRVE->LastServerError());
        return std::nullopt;
    }
    if (rows->empty()) {
        // A game of another organisation than the user's own.
        RefuseBuild(QStringLiteral("当前用户不是该赛事所属机构的人员，不能查看其报表"));
        return std::nullopt;
    }
    ReportUserScope scope;
    // In strict mode a StaffType that is not a number throws and ends the whole build, rather than
    // letting a substitute value decide what the user sees.
    scope.StaffType = strictStaffType ? StrictRowInt(*myRVE, rows, 0, QStringLiteral("StaffType"))
                                      : myRVE->RowInt(rows, 0, QStringLiteral("StaffType"));
    scope.Unit = myRVE->RowText(rows, 0, QStringLiteral("Unit"));
    scope.OrgSchoolID = myRVE->RowText(rows, 0, QStringLiteral("OrgSchoolID"));
    if (full) {
        scope.SchoolName = myRVE->RowText(rows, 0, QStringLiteral("SchoolName"));
        scope.UnitDeclare = myRVE->RowText(rows, 0, QStringLiteral("UnitDeclare"));
    }
    // The session role goes in before the test for 22, so that a type 22 coming from the session
    // also clears the unit. The other fields keep the values of the staff row.
    ApplySessionRole(scope.StaffType, scope.Unit);
    if (scope.StaffType == 22)
        scope.Unit.clear();
    return scope;
}

// Replaces type and unit as a pair, even when SessionUnit is empty. A flag of 0 or below keeps
// what the staff row said.
void TReportForm::ApplySessionRole(int& staffType, QString& unit) const
{
    if (SessionUserFlag <= 0)
        return;
    staffType = SessionUserFlag;
    unit = SessionUnit;
}

// The select list has to use the aliases of this query: a for the game's sport, c for the game,
// and b for the organisation, which exists only when withOrg is true.
const JsonValue* TReportForm::LoadGameSportHeader(const QString& orgId, int gameId, const QString& sportId,
                                                  const QString& fields, const QString& selectList, bool withOrg)
{
    // Each arg call binds to its own literal before the pieces are joined, so a "%1" inside a
    // quoted id is not filled in by a later arg.
    const QString sql = selectList
                        + (withOrg ? QStringLiteral(" from ( Info_Game_Sports a ")
                                         + QStringLiteral(" left outer join Info_Org b on a.OrgID=b.OrgID ) ")
                                   : QStringLiteral(" from Info_Game_Sports a "))
                        + QStringLiteral(" left outer join Info_Games c on a.OrgID=c.OrgID and a.GameID=c.GameID ")
                        + QStringLiteral(" where a.OrgID=%1 ").arg(TInterfaceFunc::QuotedSql(orgId))
                        + QStringLiteral(" and a.GameID=%1").arg(gameId)
                        + QStringLiteral(" and a.SportID=%1 ").arg(TInterfaceFunc::QuotedSql(sportId));
    return myRVE->OpenSqlRows(fields, sql);
}

// Needs withOrg because b.NonLocal_Title comes from the organisation. ReadEntryListLabels takes
// its label fields from this header.
const JsonValue* TReportForm::LoadEntryListHeader(const QString& orgId, int gameId, const QString& sportId)
{
    return LoadGameSportHeader(
        orgId, gameId, sportId,
        QStringLiteral("GameName;EntrySourceType;SportName;NeedResult;SportEnroll;EntryListType;NeedBibID;"
                       "NonQuotaLimited;NonQuotaTitle;NonLocal_Title;GameClass;GameUnit"),
        QStringLiteral("select c.GameName,c.EntrySourceType,SportName,NeedResult,SportEnroll,EntryListType,NeedBibID,"
                       "NonQuotaLimited,NonQuotaTitle,b.NonLocal_Title,c.GameClass,c.GameUnit "),
        true);
}

const JsonValue* TReportForm::LoadGameHeader(const QString& orgId, int gameId)
{
    const QString sql = QStringLiteral("select GameName,EntrySourceType,GameClass,GameUnit from Info_Games a ")
                        + QStringLiteral(" where a.OrgID=%1 ").arg(TInterfaceFunc::QuotedSql(orgId))
                        + QStringLiteral(" and a.GameID=%1").arg(gameId);
    return myRVE->OpenSqlRows(QStringLiteral("GameName;EntrySourceType;GameClass;GameUnit"), sql);
}

// An empty Quota means that no quota mark applies, and the legend then omits ※. With
// NonQuotaLimited 1 and a blank title, Quota becomes "自费".
EntryListLabels ReadEntryListLabels(const TRVE_Frame& frame, const JsonValue* header)
{
    EntryListLabels labels;
    if (frame.RowInt(header, 0, QStringLiteral("NonQuotaLimited")) >= 1) {
        labels.Quota = frame.RowText(header, 0, QStringLiteral("NonQuotaTitle")).trimmed();
        if (labels.Quota.isEmpty())
            labels.Quota = QStringLiteral("自费");
    }
    labels.NonLocal = frame.RowText(header, 0, QStringLiteral("NonLocal_Title"));
    if (labels.NonLocal.isEmpty())
        labels.NonLocal = QStringLiteral("外地户籍");
    return labels;
}

// Starts or continues a document and writes its two-line heading. An empty sport name counts as
// contained in the game name, so it leaves no doubled underscore in the title.
void OpenEntryListDocument(TRVE_Frame& frame, const QString& gameName, const QString& sportName, const QString& unit,
                           int dataMode, bool append, const EntryListWords& words)
{
    // A game named after its sport does not say the sport twice.
    const bool sportInGame = gameName.contains(sportName);
    // Title and NewReport belong to a fresh document. An appended list goes behind a page break
    // and leaves the existing title alone.
    if (!append) {
        QString title = gameName + QLatin1Char('_');
        if (!sportInGame)
            title += sportName + QLatin1Char('_');
        title += unit.isEmpty() ? words.WholeTitle : unit + words.UnitTitle;
        title += DataModeTitleMark(dataMode);
        frame.SetReportTitle(title);
        frame.NewReport();
    } else {
        frame.rve->InsertPageBreak();
    }
    QString heading = gameName + (sportInGame ? QString() : sportName) + DataModeHeadingMark(dataMode);
    heading += QLatin1Char('\r') + (unit.isEmpty() ? words.WholeHeading : unit + words.UnitHeading);
    frame.AddPaperLine(heading, 6, 1);
}

// The first match wins: a row with ScoreType 7 that also has an AgreementDelegationID prints "&",
// not "⊙".
QString EntryListScoreMark(const TRVE_Frame& frame, const JsonValue* rows, int row)
{
    const int score = frame.RowInt(rows, row, QStringLiteral("ScoreType"));
    if (score == 2 || score == 6)
        return QStringLiteral("#");
    if (score == 7)
        return QStringLiteral("&");
    if (!frame.RowText(rows, row, QStringLiteral("AgreementDelegationID")).trimmed().isEmpty()
        || !frame.RowText(rows, row, QStringLiteral("DoubleDelegationID")).trimmed().isEmpty())
        return QStringLiteral("⊙");
    return {};
}

void WriteEntryListLegend(TRVE_Frame& frame, const EntryListLabels& labels)
{
    frame.AddPaperLine(QStringLiteral(" "), 31, 1);
    QString legend = QStringLiteral("\r【备注：*") + labels.NonLocal
                     + QStringLiteral(",☆优秀队,#示范基地,Θ港澳籍,⊙双计分,★不占名额,");
    if (!labels.Quota.isEmpty())
        legend += QStringLiteral("※") + labels.Quota + QLatin1Char(',');
    legend += QStringLiteral("△特别名额, ◇候补,(R)替补队员,(T)参加团体】\r");
    frame.AddPaperLine(legend, 31, 1);
}
