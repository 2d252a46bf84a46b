// Head counts of a game sport's delegations: staff and athletes, by age group.
// With a sport the server counts each delegation; without one the report
// covers every sport and counts the rows itself.
#include "GameListContext.h"
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "SessionScope.h"
#include "RVEFrame.h"

#include <QApplication>
#include <QCursor>

#include <array>
#include <optional>

namespace {

// The hourglass of the table's build; back to the default on every way out.
struct UnitStatsWaitCursor {
    // Qt keeps override cursors on a stack, so this set has to be matched by exactly one restore
    // in the destructor.
    UnitStatsWaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~UnitStatsWaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore a second time for a single set and take away a cursor that belongs to
    // someone else.
    UnitStatsWaitCursor(const UnitStatsWaitCursor&) = delete;
    UnitStatsWaitCursor& operator=(const UnitStatsWaitCursor&) = delete;
};

// How an age-group cell shows its counts: men in square brackets and women
// in round ones, or the group's total with the women in round brackets.
enum class UnitStatsGroupCell { MenAndWomen, TotalAndWomen };

// A reply value "total|men|women"; the piece after the last "|" only when it
// holds something.
QStringList UnitStatsPieces(const QString& value)
{
    // "12|7|5" and "12|7|5|" both give three pieces. An empty value splits into one empty piece,
    // which is removed, so the list comes back empty. Just one trailing piece goes: "12||" still
    // gives "12" and an empty second piece.
    QStringList pieces = value.split(QLatin1Char('|'));
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}

// Compares text, not numbers: blanks and "0" do not count, anything else does.
bool UnitStatsSignificant(const QString& piece)
{
    const QString t = piece.trimmed();
    return !t.isEmpty() && t != QStringLiteral("0");
}

// No pieces at all reads as a first piece "0".
bool UnitStatsNothing(const QStringList& pieces)
{
    // The emptiness test has to come first, as it guards the access to the first piece.
    return pieces.isEmpty() || !UnitStatsSignificant(pieces[0]);
}

// Total with the women in brackets: "5|3|2" gives "5(2)" and "5|5|0" gives "5". A bare "5" stays
// "5" in a delegation's row and becomes "5(0)" when totalsRow is set. A zero or blank total gives
// a single space.
QString UnitStatsStaffCell(const QString& value, bool totalsRow)
{
    const QStringList p = UnitStatsPieces(value);
    if (UnitStatsNothing(p))
        return QStringLiteral(" ");
    if (p.size() < 3)
        return totalsRow ? p[0] + QStringLiteral("(0)") : p[0];
    return UnitStatsSignificant(p[2]) ? p[0] + QLatin1Char('(') + p[2] + QLatin1Char(')') : p[0];
}

// Adds exactly three cells on every path, so the age-group cells that follow stay under their
// headers. "12|12|0" gives 12, 12 and a blank.
void UnitStatsAthleteCells(const QString& value, QStringList& row)
{
    const QStringList p = UnitStatsPieces(value);
    if (UnitStatsNothing(p)) {
        row << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ");
        return;
    }
    row << p[0];
    row << (p.size() >= 2 && UnitStatsSignificant(p[1]) ? p[1] : QStringLiteral(" "));
    row << (p.size() >= 3 && UnitStatsSignificant(p[2]) ? p[2] : QStringLiteral(" "));
}

// For "12|7|5" the MenAndWomen form gives "[7](5)" and TotalAndWomen gives "12(5)". With more than
// two groups a line break goes before the round bracket. A value of fewer than three pieces shows
// its total alone.
QString UnitStatsAgeGroupCell(const QString& value, int groupCount, UnitStatsGroupCell form)
{
    const QStringList p = UnitStatsPieces(value);
    if (UnitStatsNothing(p))
        return QStringLiteral(" ");
    if (p.size() < 3)
        return p[0].trimmed();
    QString cell;
    if (form == UnitStatsGroupCell::TotalAndWomen) {
        cell = p[0].trimmed();
        if (UnitStatsSignificant(p[2])) {
            if (groupCount > 2)
                cell += QLatin1Char('\r');
            cell += QLatin1Char('(') + p[2] + QLatin1Char(')');
        }
        return cell;
    }
    if (UnitStatsSignificant(p[1]))
        cell = QLatin1Char('[') + p[1] + QLatin1Char(']');
    if (UnitStatsSignificant(p[2])) {
        // The break goes in only when a men's part precedes it; a group with women alone would
        // otherwise start with an empty line.
        if (!cell.isEmpty() && groupCount > 2)
            cell += QLatin1Char('\r');
        cell += QLatin1Char('(') + p[2] + QLatin1Char(')');
    }
    return cell;
}

// The text of a key of the counts object; " " when the reply lacks it.
QString UnitStatsValue(const JsonValue& counts, const QString& key)
{
    // The byte array needs a name of its own because the string_view passed to find does not own
    // the bytes. The single space returned for a missing key is read as nothing by the cell
    // functions, so the cell prints blank.
    const QByteArray k = key.toUtf8();
    const JsonValue* v = counts.isObject() ? counts.find(std::string_view(k.constData(), k.size())) : nullptr;
    return v ? v->valueQText() : QStringLiteral(" ");
}

// A staff column of the all-sports form: count and women, or nothing.
struct UnitStatsStaffSum {
    int Count = 0;
    int Women = 0;
    QString Cell() const
    {
        // Three people, one of them a woman, give "3(1)"; three men give "3(0)". A count of 0
        // leaves the cell empty.
        return Count > 0 ? QString::number(Count) + QLatin1Char('(') + QString::number(Women) + QLatin1Char(')')
                         : QString();
    }
};

// Hides zeros in the delegation rows of the all-sports form. Its totals row does not use this and
// prints 0.
QString UnitStatsNumberOrEmpty(int n)
{
    return n == 0 ? QString() : QString::number(n);
}

// Leaders, coaches, doctors, others.
int UnitStatsStaffColumn(int staffType)
{
    // The result indexes the first four staff sums. Column 3 takes types 4, 9, 10 and 14 to 17,
    // the rest of what the staff query lets through; index 4 is the overall total and is not
    // returned here.
    switch (staffType) {
    case 1:
    case 5:
    case 6:
        return 0;
    case 2:
    case 7:
    case 8:
        return 1;
    case 3:
        return 2;
    default:
        return 3;
    }
}

}  // namespace

// Age-group cells show men and women separately. The ByGroup variant runs the same walk with total
// and women instead, and with a title and legend to match.
void TReportForm::BuildUnitEntryStats(const QString& orgId, int gameId, const QString& sportId, int dataMode,
                                      bool appendPage, bool finishAtEnd)
{
    BuildUnitEntryStatsWalk(orgId, gameId, sportId, dataMode, appendPage, finishAtEnd, false);
}

void TReportForm::BuildUnitEntryStatsByGroup(const QString& orgId, int gameId, const QString& sportId, int dataMode,
                                             bool appendPage, bool finishAtEnd)
{
    BuildUnitEntryStatsWalk(orgId, gameId, sportId, dataMode, appendPage, finishAtEnd, true);
}

// Reads the user and the game first, then writes heading, table and notes. Missing data or a
// StrictRowInt stop in that first part ends the build before this method has written to the
// document.
void TReportForm::BuildUnitEntryStatsWalk(const QString& orgId, int gameId, const QString& sportIdArg, int dataMode,
                                          bool appendPage, bool finishAtEnd, bool groupsCombined)
{
    TRVE_Frame& f = *myRVE;
    // A sport id made of blanks counts as no sport and selects the all-sports form.
    const QString sportId = sportIdArg.trimmed();
    const bool withSport = !sportId.isEmpty();
    const EntryTableSet tables = SelectEntryTableSet(dataMode);
    const UnitStatsGroupCell cellForm =
        groupsCombined ? UnitStatsGroupCell::TotalAndWomen : UnitStatsGroupCell::MenAndWomen;
    const QString org = TInterfaceFunc::QuotedSql(orgId);
    const QString sport = TInterfaceFunc::QuotedSql(sportId);

    QString headers;
    QString specs;
    if (withSport) {
        // Headers and widths have to match in number: eight each here, ten each in the all-sports
        // form. Age-group columns are later added to both strings together.
        headers = QStringLiteral("单位;领队\r人数;教练\r人数;医生\r及其他;工作人\r员总数;运动员\r总数;运动员\r男子;运动员\r女子");
        specs = QStringLiteral("90C;60C;60C;60C;60C;60C;60C;60C");
    } else {
        headers = QStringLiteral("项目;单位;领队\r人数;教练\r人数;医生\r人数;其他\r人数;工作人\r员总数\r;运动员\r总数;"
                                 "运动员\r男子;运动员\r女子");
        specs = QStringLiteral("60C;60C;60C;60C;60C;60C;60C;60C;60C;60C");
    }

    // Without a staff record there is no user to count for: nothing is built.
    const std::optional<ReportUserScope> user = LoadReportUserScope(
        orgId, TScopeForm::Full, true,
        QStringLiteral("Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,a.Unit,b.SchoolName,UnitDeclare"));
    if (!user)
        return;
    // Already reflects the session role and the clearing for staff type 22. When it is empty, the
    // title has no unit part and the heading speaks of all delegations.
    const QString userUnit = user->Unit.trimmed();

    const QString gameFields = QStringLiteral("GameName;EntrySourceType;SportName;GameClass;GameUnit");
    // Both queries return the same field names, so the code below need not know which one ran.
    // Without a sport, SportName is a blank that trims to empty.
    const JsonValue* game =
        withSport ? LoadGameSportHeader(orgId, gameId, sportId, gameFields,
                                        QStringLiteral("select c.GameName,c.EntrySourceType,SportName,GameClass,GameUnit "))
                  : f.OpenSqlRows(gameFields,
                                  QStringLiteral("select c.GameName,c.EntrySourceType,' ' as SportName,c.GameClass,"
                                                 "c.GameUnit from Info_Games c where c.OrgID=%1 and c.GameID=%2")
                                      .arg(org, QString::number(gameId)));
    if (!game || !game->isArray() || game->empty())
        return;
    int entrySource = f.RowInt(game, 0, QStringLiteral("EntrySourceType"));
    // Read strictly because the class decides which unit rule applies; an unreadable value must
    // not slip into the branch for other classes.
    const int gameClass = StrictRowInt(f, game, 0, QStringLiteral("GameClass"));
    const QString gameName = f.RowText(game, 0, QStringLiteral("GameName")).trimmed();
    const QString sportName = f.RowText(game, 0, QStringLiteral("SportName")).trimmed();
    const bool sportInGame = gameName.contains(sportName);

    // For game G, sport S and unit U in mode 9 the plain form gives "G_S_U_报名人数统计表_IRS成绩". A sport
    // already named in the game, or an empty unit, drops out along with its underscore.
    QString title = gameName + QLatin1Char('_');
    if (withSport && !sportInGame)
        title += sportName + QLatin1Char('_');
    if (!userUnit.isEmpty())
        title += userUnit + QLatin1Char('_');
    // The combined form is exported beside the plain one: its file needs a name of its own.
    title += (groupsCombined ? QStringLiteral("各组别报名人数统计表") : QStringLiteral("报名人数统计表"))
        + DataModeTitleMark(dataMode);

    if (appendPage) {
        f.rve->InsertPageBreak();
    } else {
        f.SetReportTitle(title);
        f.NewReport();
    }

    QString heading = gameName;
    heading += userUnit.isEmpty() ? QStringLiteral("各代表队报名人数统计表\r")
                                  : QStringLiteral("代表队报名人数统计表\r") + userUnit + QLatin1Char(' ');
    if (withSport)
        heading += sportInGame ? QString() : sportName;
    else
        heading += QStringLiteral("所有项目");
    heading += DataModeHeadingMark(dataMode);
    f.AddPaperLine(heading, 8, 1);

    // The sport's groups may settle the source type more closely than the game does. If the game
    // says 1 and every group says 2, then 2 is used; groups with both 1 and 2, or a failed read,
    // keep the game's value. This has to run before ResolveUnitScope, which compares the type.
    if (entrySource == 1 || entrySource == 2) {
        const JsonValue* kinds = f.OpenSqlRows(
            QStringLiteral("EntrySourceType"),
            QStringLiteral("select distinct a.EntrySourceType from Info_Game_Sport_Groups a where a.OrgID=%1 and "
                           "a.GameID=%2 and a.SportID=%3")
                .arg(org, QString::number(gameId), sport));
        if (kinds && kinds->isArray() && kinds->size() == 1)
            entrySource = f.RowInt(kinds, 0, QStringLiteral("EntrySourceType"));
    }

    const UnitScope scope = ResolveUnitScope(*user, gameClass, entrySource, dataMode);
    // The same role test that ResolveUnitScope uses for school users. The queries below need it
    // next to scope.Unit, because a school user may also be matched by school id.
    const bool role30 = SessionScope::ScopedBySchool(user->StaffType);

    QStringList groupNames;
    int groupCount = 0;
    if (withSport) {
        // Grouping by name merges groups that share one, for example a men's and a women's group,
        // into a single column placed by the smallest show order.
        const JsonValue* groups = f.OpenSqlRows(
            QStringLiteral("GroupName;Counts;Gender"),
            QStringLiteral("select a.GroupName,Count(*) as Counts,min(a.GroupShowOrder) as GroupShowOrder,"
                           "min(a.Gender) as Gender from Info_Game_Sport_Groups a where a.OrgID=%1 and a.GameID=%2 "
                           "and a.SportID=%3 group by a.GroupName order by min(a.GroupShowOrder),a.GroupName")
                .arg(org, QString::number(gameId), sport));
        groupCount = groups && groups->isArray() ? static_cast<int>(groups->size()) : 0;
        // A lone group gets no column: groupCount is then 1 while groupNames stays empty. The row
        // loops go over groupNames and so stay in step with the headers; three groups make 8 + 3 =
        // 11 columns.
        if (groupCount > 1)
            for (int g = 0; g < groupCount; ++g) {
                const QString name = f.RowText(groups, g, QStringLiteral("GroupName")).trimmed();
                groupNames << name;
                headers += QLatin1Char(';') + TInterfaceFunc::ColumnTitleText(name);
                specs += QStringLiteral(";60C");
            }
    }

    const int headerStyle = groupCount <= 3 ? 12 : groupCount <= 5 ? 13 : 18;
    if (!f.StartTitledTable(headers, specs, headerStyle, 1, 3))
        return;
    f.StorePageOrientation(groupCount >= 2 ? 1 : 0);
    UnitStatsWaitCursor cursor;

    // A started table that finds nothing to hold is dropped, and the reader
    // is told why under the heading.
    auto nothingFound = [&](const JsonValue* rows) {
        // Dropping the table keeps an empty frame out of the document. Both callers return right
        // afterwards and never reach the closing steps at the end, so the document is finished
        // here when that was asked for.
        f.CurrentTable.Item.reset();
        if (rows) {
            f.AddPaperLine(QStringLiteral("无查询数据! "), 11, 0);
        } else {
            f.AddPaperLine(QStringLiteral("获取数据失败! "), 11, 0);
            f.AddPaperLine(QStringLiteral("原因：") + f.LastServerError(), 11, 0);
        }
        if (finishAtEnd)
            f.FinishDocument();
    };

    // Counted after the group columns were added, so an unread row is padded to the full width:
    // with three groups, a label and ten empty cells.
    const int columns = static_cast<int>(headers.split(QLatin1Char(';')).size());
    QStringList missing;
    // A row whose counts could not be read keeps its place with empty cells.
    auto unreadRow = [&](const QString& label) {
        // RowList is a member shared by all rows, so each row has to clear it before filling it
        // and handing it to AppendTableRow.
        RowList.clear();
        RowList << label;
        while (RowList.size() < columns)
            RowList << QString();
        f.AppendTableRow(&RowList, 1);
        missing << label;
    };

    if (withSport) {
        // ShowOrder is selected although it is not printed: with distinct, the columns of the
        // order by have to be in the select list.
        QString sql = QStringLiteral("select distinct e.ShowOrder,a.DelegationID,e.DelegationName from ( %1 a ")
                          .arg(tables.EventAthletes);
        sql += QStringLiteral(" left outer join %1 b on a.OrgID=b.OrgID and a.GameID=b.GameID and "
                              "a.AthleteID=b.AthleteID and a.SportID=b.SportID ) ")
                   .arg(tables.AthleteInfo);
        sql += QStringLiteral(" left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                              "a.DelegationID=e.DelegationID ");
        sql += QStringLiteral(" where a.OrgID=%1 and a.GameID=%2 and a.SportID=%3 ")
                   .arg(org, QString::number(gameId), sport);
        // A school user sees delegations with athletes of the own school as well as those enrolled
        // under the unit name. The brackets keep that "or" from loosening the conditions on
        // organisation, game and sport.
        if (!scope.Unit.isEmpty()) {
            if (role30)
                sql += QStringLiteral(" and (b.SchoolID=%1 or e.DelegationEnroll=%2) ")
                           .arg(TInterfaceFunc::QuotedSql(user->OrgSchoolID),
                                TInterfaceFunc::QuotedSql(scope.Unit.trimmed()));
            else
                sql += QStringLiteral(" and e.DelegationEnroll=%1 ").arg(TInterfaceFunc::QuotedSql(scope.Unit));
            if (!scope.Declare.isEmpty())
                sql += QStringLiteral(" and b.Unit2=%1 ").arg(TInterfaceFunc::QuotedSql(scope.Declare));
        } else if (role30) {
            // With no unit name to match, a school user gets the own school's athletes plus
            // delegations whose DelegationEnroll is empty.
            sql += QStringLiteral(" and (b.SchoolID=%1 or e.DelegationEnroll='') ")
                       .arg(TInterfaceFunc::QuotedSql(user->OrgSchoolID));
        }
        sql += QStringLiteral(" order by e.ShowOrder,a.DelegationID");
        const JsonValue* delegations = f.OpenSqlRows(QStringLiteral("ShowOrder;DelegationID;DelegationName"), sql);
        if (!delegations || !delegations->isArray() || delegations->empty()) {
            // A reply that is not an array is passed on as null, so it is reported as a failed
            // read and not as an empty result.
            nothingFound(delegations && delegations->isArray() ? delegations : nullptr);
            return;
        }
        // The rows are the data client's until its next call: kept first.
        QStringList ids;
        QStringList names;
        for (int r = 0; r < static_cast<int>(delegations->size()); ++r) {
            ids << f.RowText(delegations, r, QStringLiteral("DelegationID")).trimmed();
            names << f.RowText(delegations, r, QStringLiteral("DelegationName")).trimmed();
        }

        // Asks the server for one delegation's counts; the id "9" is used below for the totals.
        // The first row is returned as a copy, so it does not depend on the data client's next
        // call. No reply, or a reply without rows, gives nullopt.
        auto countsOf = [&](const QString& delegationId) -> std::optional<JsonValue> {
            JsonValue request = f.SessionRequest(orgId);
            request.add("gameid", QString::number(gameId));
            request.add("sportid", sportIdArg);
            request.add("groupid", "");
            request.add("eventid", "");
            request.add("delegationid", delegationId);
            request.add("testmode", QString::number(dataMode));
            request.add("endflag", "0");
            request.add("simpleflag", "0");
            request.add("functitle", "entrytotal_delegation");
            const JsonValue* reply =
                f.CallInterfaceRows(QStringLiteral("Interface_Entry_Function"), QString(), &request);
            if (!reply)
                return std::nullopt;
            const JsonValue* rows = f.ReplyRowsOf(reply);
            if (!rows || !rows->isArray() || rows->empty())
                return std::nullopt;
            return rows->at(0);
        };

        for (int d = 0; d < ids.size(); ++d) {
            const std::optional<JsonValue> counts = countsOf(ids[d]);
            // One failed delegation does not end the report: its row stays empty, its name goes
            // into the note under the table, and the loop moves on.
            if (!counts) {
                unreadRow(names[d]);
                continue;
            }
            RowList.clear();
            RowList << names[d];
            // The keys have to follow the order of the header columns, since cells are matched to
            // headers by position alone.
            for (const char* key : {"领队", "教练", "其他人员", "工作人员"})
                RowList << UnitStatsStaffCell(UnitStatsValue(*counts, QString::fromUtf8(key)), false);
            UnitStatsAthleteCells(UnitStatsValue(*counts, QStringLiteral("运动员总数")), RowList);
            // A delegation's group counts are keyed by delegation name plus group name: team "甲队"
            // and group "U16" are looked up as "甲队U16". The totals reply is read with the group
            // name alone.
            for (const QString& group : groupNames)
                RowList << UnitStatsAgeGroupCell(UnitStatsValue(*counts, names[d] + group), groupCount, cellForm);
            f.AppendTableRow(&RowList, 1);
        }

        const std::optional<JsonValue> totals = countsOf(QStringLiteral("9"));
        if (!totals) {
            unreadRow(QStringLiteral("总计"));
        } else {
            RowList.clear();
            RowList << QStringLiteral("总计");
            // Handled apart from the other staff cells because it passes false: a bare "5" stays
            // "5" here, while the three cells after it would show "5(0)".
            RowList << UnitStatsStaffCell(UnitStatsValue(*totals, QStringLiteral("领队")), false);
            for (const char* key : {"教练", "其他人员", "工作人员"})
                RowList << UnitStatsStaffCell(UnitStatsValue(*totals, QString::fromUtf8(key)), true);
            UnitStatsAthleteCells(UnitStatsValue(*totals, QStringLiteral("运动员总数")), RowList);
            for (const QString& group : groupNames)
                RowList << UnitStatsAgeGroupCell(UnitStatsValue(*totals, group), groupCount, cellForm);
            f.AppendTableRow(&RowList, 1);
        }
    } else {
        QString sql = QStringLiteral(
            "select e.ShowOrder,f.SportName,min(f.SportID) as SportID,a.DelegationID,"
            "min(case when isnull(e.ShortName,'')<>'' then e.ShortName else e.DelegationName end) as DelegationName,"
            "a.Gender,Count(*) as Counts,"
            "sum(case when a.Gender='男' or upper(a.Gender)='M' then 1 else 0 end) as Counts_Male,"
            "sum(case when a.Gender='女' or upper(a.Gender)='F' then 1 else 0 end) as Counts_Female ");
        // Counting starts from the athlete table, and the entries are checked through the "in"
        // condition below. Joining the entries table instead would count an athlete once for every
        // event entered.
        sql += QStringLiteral(" from ((%1 a ").arg(tables.AthleteInfo);
        sql += QStringLiteral(" left outer join Info_Game_Sport_Groups d on a.OrgID=d.OrgID and a.GameID=d.GameID and "
                              "a.SportID=d.SportID and a.GroupID=d.GroupID) ");
        sql += QStringLiteral(" left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                              "a.DelegationID=e.DelegationID) ");
        sql += QStringLiteral(" left outer join Info_Game_Sports f on a.OrgID=f.OrgID and a.GameID=f.GameID and "
                              "a.SportID=f.SportID ");
        sql += QStringLiteral(" where a.OrgID=%1 and a.GameID=%2 ").arg(org, QString::number(gameId));
        if (!scope.Unit.isEmpty()) {
            sql += QStringLiteral(" and e.DelegationEnroll=%1 ").arg(TInterfaceFunc::QuotedSql(scope.Unit));
            if (!scope.Declare.isEmpty())
                sql += QStringLiteral(" and a.Unit2=%1 ").arg(TInterfaceFunc::QuotedSql(scope.Declare));
        } else if (role30) {
            sql += QStringLiteral(" and a.SchoolID=%1 ").arg(TInterfaceFunc::QuotedSql(user->OrgSchoolID));
        }
        // The entries of the same data set as the athletes.
        sql += QStringLiteral(" and a.AthleteID in (select AthleteID from %1 where OrgID=a.OrgID and GameID=a.GameID) ")
                   .arg(tables.EventAthletes);
        sql += QStringLiteral(" group by f.SportName,e.ShowOrder,a.DelegationID,a.Gender ");
        // The loop below starts a new table row whenever the sport or delegation name changes, so
        // the gender rows of one delegation have to arrive next to each other.
        sql += QStringLiteral(" order by f.SportName,e.ShowOrder,a.DelegationID,a.Gender");
        const JsonValue* rows = f.OpenSqlRows(
            QStringLiteral("ShowOrder;DelegationID;DelegationName;Gender;Counts;Counts_Male;Counts_Female;SportName;"
                           "SportID"),
            sql);
        if (!rows || !rows->isArray() || rows->empty()) {
            nothingFound(rows && rows->isArray() ? rows : nullptr);
            return;
        }

        // Indexes 0 to 3 are the columns of UnitStatsStaffColumn and 4 is the sum of all staff,
        // for the grand totals as well as for each delegation.
        std::array<UnitStatsStaffSum, 5> grandStaff{};
        int grandTotal = 0;
        int grandMen = 0;
        int grandWomen = 0;
        int rowTotal = 0;
        int rowMen = 0;
        int rowWomen = 0;
        bool rowOpen = false;
        // Optional, so that "no row yet" differs from an empty name; the first record opens a row
        // even when its names are blank.
        std::optional<QString> lastSport;
        std::optional<QString> lastDelegation;

        // Adds the three athlete cells to the seven laid down when the row was opened, which makes
        // the ten columns of this form.
        auto closeRow = [&] {
            RowList << UnitStatsNumberOrEmpty(rowTotal) << UnitStatsNumberOrEmpty(rowMen)
                    << UnitStatsNumberOrEmpty(rowWomen);
            f.AppendTableRow(&RowList, 1);
            rowOpen = false;
        };
        auto staffOf = [&](const QString& rowSport, const QString& delegationId) {
            // The outer rows are still being walked here. Another OpenSqlRows call would end their
            // life, hence the Alt call for this inner query.
            const JsonValue* staff = f.OpenSqlRowsAlt(
                QStringLiteral("Counts;StaffType;Counts_F"),
                QStringLiteral("select StaffType,Count(*) as Counts,"
                               "sum(case when Gender='F' or Gender='女' then 1 else 0 end) as Counts_F from %1 "
                               "where OrgID=%2 and GameID=%3 and SportID=%4 and DelegationID=%5 and StaffType in "
                               "(1,2,3,4,5,6,7,8,9,10,14,15,16,17) group by StaffType")
                    .arg(tables.Staff, org, QString::number(gameId), TInterfaceFunc::QuotedSql(rowSport),
                         TInterfaceFunc::QuotedSql(delegationId)));
            std::array<UnitStatsStaffSum, 5> sums{};
            const int n = staff && staff->isArray() ? static_cast<int>(staff->size()) : 0;
            for (int s = 0; s < n; ++s) {
                const int count = f.RowInt(staff, s, QStringLiteral("Counts"));
                const int women = f.RowInt(staff, s, QStringLiteral("Counts_F"));
                // Each staff record is added twice, to its own column and to the total: type 5
                // with two people, one a woman, raises columns 0 and 4 by 2 and 1.
                for (int column : {UnitStatsStaffColumn(f.RowInt(staff, s, QStringLiteral("StaffType"))), 4}) {
                    sums[column].Count += count;
                    sums[column].Women += women;
                    grandStaff[column].Count += count;
                    grandStaff[column].Women += women;
                }
            }
            // Overwrites cells 2 to 6 in place, so the row has to hold its seven starting cells
            // before staffOf is called.
            for (int c = 0; c < 5; ++c)
                RowList[2 + c] = sums[c].Cell();
        };

        for (int r = 0; r < static_cast<int>(rows->size()); ++r) {
            const QString rowSport = f.RowText(rows, r, QStringLiteral("SportName")).trimmed();
            QString sportCell;
            // The sport is printed on its first row alone. Forgetting the last delegation makes
            // the same team open a new row under the next sport, where its counts would otherwise
            // run on in the old one.
            if (!lastSport || *lastSport != rowSport) {
                lastSport = rowSport;
                sportCell = rowSport;
                lastDelegation.reset();
            }
            const QString delegation = f.RowText(rows, r, QStringLiteral("DelegationName")).trimmed();
            if (!lastDelegation || *lastDelegation != delegation) {
                // The finished row still sits in RowList and in the row counters, so it has to be
                // written out before both are reset below.
                if (rowOpen)
                    closeRow();
                RowList.clear();
                RowList << sportCell << delegation << QString() << QString() << QString() << QString() << QString();
                rowOpen = true;
                rowTotal = rowMen = rowWomen = 0;
                lastDelegation = delegation;
                staffOf(f.RowText(rows, r, QStringLiteral("SportID")).trimmed(),
                        f.RowText(rows, r, QStringLiteral("DelegationID")).trimmed());
            }
            const int counts = f.RowInt(rows, r, QStringLiteral("Counts"));
            rowTotal += counts;
            grandTotal += counts;
            // The total was raised before the gender is looked at, so a record with a blank or
            // unknown gender is in the total but in neither column; the total can exceed men plus
            // women.
            const QString gender = f.RowText(rows, r, QStringLiteral("Gender")).trimmed();
            if (gender == QStringLiteral("M") || gender == QStringLiteral("男")) {
                rowMen += counts;
                grandMen += counts;
            } else if (gender == QStringLiteral("F") || gender == QStringLiteral("女")) {
                rowWomen += counts;
                grandWomen += counts;
            }
            if (f.IsWindows10)
                f.ProcessRowEvents();
        }
        // Rows are otherwise closed by the start of the next one, and the last has none after it.
        if (rowOpen)
            closeRow();

        // Two labels, five staff sums and three athlete totals fill the same ten columns as the
        // rows above.
        RowList.clear();
        RowList << QStringLiteral("总  计") << QStringLiteral(" ");
        for (const UnitStatsStaffSum& sum : grandStaff)
            RowList << sum.Cell();
        RowList << QString::number(grandTotal) << QString::number(grandMen) << QString::number(grandWomen);
        f.AppendTableRow(&RowList, 1);
    }

    // The table has to be placed before any further line is added, so that the list of unread rows
    // and the legend stand below it.
    f.PlaceTable(1);
    if (!missing.isEmpty())
        f.AddPaperLine(QStringLiteral("以下各行未能读取数据：") + missing.join(QStringLiteral("、")), 11, 0);
    f.AddPaperLine(groupsCombined ? QStringLiteral("\r【运动员年龄组人数为男女合计，圆括号()内为女子运动员人数】\r")
                                  : QStringLiteral("\r【运动员年龄组人数，方括号[]内为男子运动员人数，"
                                                   "圆括号()内为女子运动员人数】\r"),
                   31, 1);
    // When false, the document stays open so that the caller can add further pages and finish it
    // itself.
    if (finishAtEnd)
        f.FinishDocument();
}
