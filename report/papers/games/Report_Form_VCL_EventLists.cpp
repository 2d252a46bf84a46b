// The athletes of one game sport event by event: sections by age group and
// gender, each event headed by its name and its number of entries, the
// entries four to a borderless table row, and the legend of the marks.
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "SessionScope.h"
#include "RVEFrame.h"

#include <QApplication>

namespace {

// The organisation, sport, event, school and unit texts compared in this file's SQL pass through
// here. The game number is an int and is inserted as it is.
QString EventListQuoted(const QString& value)
{
    return TInterfaceFunc::QuotedSql(value);
}

// A flag text of the athlete tables: the demo and the servers write "0" for
// a flag that is not set.
bool EventListFlagSet(const QString& text)
{
    // Blank text after trimming counts as not set, so "" and " 0 " both give false while "1" or
    // "2" gives true.
    const QString t = text.trimmed();
    return !t.isEmpty() && t != QLatin1String("0");
}

// Matches by containment, so a longer sport word that includes one of these still counts. The
// answer decides the unit in the event headings and keeps crews out of the team cells, so their
// athletes are listed one by one.
bool EventListBoatSport(const QString& sportWord)
{
    return sportWord.contains(QStringLiteral("赛艇")) || sportWord.contains(QStringLiteral("皮划艇"))
           || sportWord.contains(QStringLiteral("激流"));
}

// The hourglass for the length of a build, also when the build stops.
class EventListWaitCursor {
public:
    // Qt keeps override cursors on a stack, so one set needs exactly one restore. Tying the pair
    // to an object covers the returns that follow its creation as well.
    EventListWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~EventListWaitCursor() { release(); }
    void release()
    {
        // The builder releases the cursor by hand before the legend, and the destructor then calls
        // this again. Without the flag the second call would pop an override cursor set by
        // somebody else.
        if (active) {
            QApplication::restoreOverrideCursor();
            active = false;
        }
    }

private:
    bool active = true;
};

QString EventListSectionHeading(const QString& groupName, const QString& gender)
{
    // Both the letter codes and the Chinese words are accepted. A group "甲组" with "M" or "男"
    // becomes "甲组男子"; a gender that matches none of the three pairs leaves the group name alone.
    if (gender == QLatin1String("F") || gender == QStringLiteral("女"))
        return groupName + QStringLiteral("女子");
    if (gender == QLatin1String("M") || gender == QStringLiteral("男"))
        return groupName + QStringLiteral("男子");
    if (gender == QLatin1String("X") || gender == QStringLiteral("混"))
        return groupName + QStringLiteral("混合");
    return groupName;
}

// Returns the unit together with the closing bracket, because the caller has already written the
// opening one and the number. Outside the boat sports, type 1 gives "人)", type 2 "对)" and type 3
// or more "队)".
QString EventListCountUnit(const QString& sportWord, int eventType)
{
    // Boats are tested first, since a boat event of type 2 or 3 is counted in boats and must not
    // reach the pair and team units below.
    if (EventListBoatSport(sportWord))
        return eventType < 4 ? QStringLiteral("艇)") : QStringLiteral("队)");
    if (eventType == 2)
        return QStringLiteral("对)");
    return eventType >= 3 ? QStringLiteral("队)") : QStringLiteral("人)");
}

}  // namespace

// Loads the header and the user's scope, runs one sorted query and walks its rows once. A change
// of group or gender opens a section, a change of event opens a table, and the rows between fill
// cells through the shared RowList. The walk holds a row or a team cell back until it is complete,
// so closeTable must run before a new heading is inserted and again at the end.
void TReportForm::BuildEventAthleteLists(const QString& orgId, int gameId, const QString& sportId, int dataMode,
                                         bool append, bool finish)
{
    TRVE_Frame& f = *myRVE;
    // The same table set feeds the list query and the count in each event heading, so both read
    // the data of one mode.
    const EntryTableSet tables = SelectEntryTableSet(dataMode);
    const QString orgQ = EventListQuoted(orgId);
    const QString sportQ = EventListQuoted(sportId);
    // The fragment relies on the alias a, which a query using it must give to its main table. Each
    // arg works on its own literal, so a percent sign inside an id cannot be taken for a
    // placeholder by a later arg.
    const QString whereGameSport = QStringLiteral(" where a.OrgID=%1 ").arg(orgQ)
                                   + QStringLiteral(" and a.GameID=%1").arg(gameId)
                                   + QStringLiteral(" and a.SportID=%1 ").arg(sportQ);

    // Header and settings.
    const JsonValue* head = LoadEntryListHeader(orgId, gameId, sportId);
    if (!head || !head->isArray() || head->empty())
        return;
    const QString gameName = f.RowText(head, 0, QStringLiteral("GameName")).trimmed();
    const QString sportName = f.RowText(head, 0, QStringLiteral("SportName")).trimmed();
    const QString sportWord = f.RowText(head, 0, QStringLiteral("SportEnroll"));
    const bool equestrian = sportWord.trimmed() == QStringLiteral("马术");
    // Equestrian prints the Result column whatever NeedResult says, because the query puts the
    // horse's name there. Judo below does the same only when the flag is set.
    const bool resultOn = equestrian || EventListFlagSet(f.RowText(head, 0, QStringLiteral("NeedResult")));
    const bool judo = !equestrian && resultOn && sportWord.trimmed() == QStringLiteral("柔道");
    const EntryListLabels labels = ReadEntryListLabels(f, head);
    const int gameClass = StrictRowInt(f, head, 0, QStringLiteral("GameClass"));
    int sourceType = f.RowInt(head, 0, QStringLiteral("EntrySourceType"));
    // Class 0 ends a joined build early, class 1 picks cell style 3 when results are shown, and
    // class 2 is the plain case for the remaining sports.
    int sportClass = 2;
    if (!sportWord.isEmpty()) {
        // The list is searched for the sport's word, not the other way round. An empty word would
        // be found in any list, so the check above keeps it out of class 0.
        if (QStringLiteral("篮球,排球,水球,棒球,手球,垒球,曲棍球,体操,射箭,沙滩排球").contains(sportWord))
            sportClass = 0;
        else if (QStringLiteral("田径,游泳").contains(sportWord))
            sportClass = 1;
    }
    const int cellStyle = sportClass == 1 && resultOn ? 3 : 0;

    // The groups may carry a source type of their own. It replaces the game's value only when the
    // distinct query returns a single row, that is when all groups agree; groups with 1 and 2
    // mixed leave the game's value in force.
    if (sourceType == 1 || sourceType == 2) {
        const JsonValue* groups =
            f.OpenSqlRows(QStringLiteral("EntrySourceType"),
                          QStringLiteral("select distinct EntrySourceType from Info_Game_Sport_Groups a")
                              + whereGameSport);
        if (groups && groups->isArray() && groups->size() == 1)
            sourceType = f.RowInt(groups, 0, QStringLiteral("EntrySourceType"));
    }

    // A team sport's players are listed by its own forms, not in a joined book.
    if (sportClass == 0 && append)
        return;

    const std::optional<ReportUserScope> user = LoadReportUserScope(orgId, TScopeForm::Full);
    if (!user)
        return;
    const UnitScope scope = ResolveUnitScope(*user, gameClass, sourceType, dataMode, 20);
    const QString unit = scope.Unit.trimmed();
    const bool school = SessionScope::ScopedBySchool(user->StaffType);

    OpenEntryListDocument(f, gameName, sportName, unit, dataMode, append,
                          {QStringLiteral("各项目参赛运动员名单"), QStringLiteral("_报项清单"),
                           QStringLiteral("各项目参赛运动员名单"), QStringLiteral("报项清单")});
    EventListWaitCursor wait;
    f.rve->SetReadOnly(false);

    // The list query.
    const QString fields =
        QStringLiteral("AthleteID;EventID;IsReserved;IsTeamMember;IsNonQuota;IsNonQuotab;DelegationID;Name;GroupGender;"
                       "Gender;DelegationName;EntryDelegationName;ShortName;EnrollID;Bone;SchoolGrade")
        + QStringLiteral(";GroupName;AthletesLimited;Height;Weight;IsNonLocal;IsFirstClass;ScoreType;Result;RankNo;"
                         "EntryName;EntryID;EntryNo;EventName;EventTypeNo;EntriesLimited")
        + QStringLiteral(";IsFetchin;AgreementDelegationID;DoubleDelegationID;ShirtNo;Position;LeftRight;HandleType;"
                         "HitNo;IsGoalKeeper;ResultTitle;Result2;ResultTitle2;Result3;ResultTitle3;Result4;"
                         "ResultTitle4;IsCrossDelegation");
    // Two pairs of columns would collide by name, so they are told apart by alias. IsNonQuota is
    // the mark of the event row and IsNonQuotab that of the athlete; EntryDelegationName belongs
    // to the entry's delegation and DelegationName to the delegation of the event row. The row
    // walk reads by these names, so an alias and its place in the field list must change together.
    QString sql =
        QStringLiteral("select a.AthleteID,a.EventID,a.IsReserved,a.IsTeamMember,a.IsNonQuota,b.IsNonQuota as "
                       "IsNonQuotab, b.DelegationID,b.Name,f.Gender as GroupGender,b.Gender,h.DelegationName as "
                       "EntryDelegationName,e.DelegationName,e.ShortName,b.EnrollID,b.Bone,b.SchoolGrade,")
        + QStringLiteral(" f.GroupName,case when f.Gender='M' or  f.Gender='男' then 1 when f.Gender='F' or "
                         "f.Gender='女'  then 2 else 3 end as GroupIndex,f.AthletesLimited,b.Height,b.Weight,"
                         "b.IsNonLocal,b.IsFirstClass,b.ScoreType,c.RankNo,c.EntryName,a.EntryID,a.EntryNo,"
                         "d.EventName,d.EventTypeNo,EntriesLimited ")
        + QStringLiteral(" ,b.IsFetchin,b.AgreementDelegationID,b.DoubleDelegationID,b.ShirtNo,b.Position,b.LeftRight,"
                         "b.HandleType,b.HitNo,b.IsGoalKeeper,c.IsCrossDelegation ");
    // The three branches deliver the same column names, with empty literals where a sport has
    // nothing to show. The horse name, the judo text and the ordinary result therefore all arrive
    // as Result, and the walk needs no case for them.
    if (equestrian)
        sql += QStringLiteral(",b.HorseName as Result,b.HorsePassport as Result2, b.HorseName2 as Result3,"
                              "b.HorsePassport2 as Result4,'' as ResultTitle,'' as ResultTitle2,'' as ResultTitle3,"
                              "'' as ResultTitle4,''  as Result5,'' as ResultTitle5 ");
    else if (judo)
        sql += QStringLiteral(",case when d.EventClassNo>0 then b.HorseName else '' end as Result,'' as Result2, "
                              "'' as Result3,'' as Result4,'' as ResultTitle,'' as ResultTitle2,'' as ResultTitle3,"
                              "'' as ResultTitle4,''  as Result5,'' as ResultTitle5 ");
    else
        sql += QStringLiteral(",c.Result,c.ResultTitle,c.Result2,c.ResultTitle2,c.Result3,c.ResultTitle3,c.Result4,"
                              "c.ResultTitle4,c.Result5,c.ResultTitle5 ");
    // The outer joins keep an event row whose athlete, entry or group is not found. Delegations
    // are joined twice: h follows the entry's delegation, e the one on the event row itself.
    sql += QStringLiteral(" from ((((") + tables.EventAthletes + QStringLiteral(" a ")
           + QStringLiteral(" left outer join ") + tables.AthleteInfo
           + QStringLiteral(" b on a.OrgID=b.OrgID and a.GameID=b.GameID and a.AthleteID=b.AthleteID  and "
                            "a.SportID=b.SportID )")
           + QStringLiteral(" left outer join (") + tables.EventEntries
           + QStringLiteral(" c left outer join Info_Game_Delegations h on c.OrgID=h.OrgID and c.GameID=h.GameID and "
                            "c.DelegationID=h.DelegationID  ) on a.OrgID=c.OrgID and a.GameID=c.GameID and "
                            "a.SportID=c.SportID and a.EventID=c.EventID and a.EntryID=c.EntryID )")
           + QStringLiteral(" left outer join Info_Game_Sport_Events d on a.OrgID=d.OrgID and a.GameID=d.GameID and "
                            "a.SportID=d.SportID and a.EventID=d.EventID ) ")
           + QStringLiteral(" left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                            "a.DelegationID=e.DelegationID ) ")
           + QStringLiteral(" left outer join Info_Game_Sport_Groups f on a.OrgID=f.OrgID and a.GameID=f.GameID and "
                            "a.SportID=f.SportID and a.GroupID=f.GroupID  ");
    // An event row without a matching event has null in both columns tested here, so this
    // condition drops it despite the outer join.
    sql += QStringLiteral(" where a.OrgID=%1 ").arg(orgQ) + QStringLiteral(" and a.GameID=%1").arg(gameId)
           + QStringLiteral(" and a.SportID=%1 ").arg(sportQ)
           + QStringLiteral(" and ( d.OnlyResultFlag=0 or d.EventTypeNo=8 ) ");
    if (!unit.isEmpty()) {
        // A school user gets the school's own athletes and also those of the unit's delegation.
        // The brackets matter: AND binds tighter than OR, so without them the second half would
        // escape the organisation, game and sport conditions.
        if (school)
            sql += QStringLiteral(" and  ( b.SchoolID=%1 ").arg(EventListQuoted(user->OrgSchoolID))
                   + QStringLiteral(" or e.DelegationEnroll=%1  )").arg(EventListQuoted(unit));
        else
            sql += QStringLiteral(" and e.DelegationEnroll=%1 ").arg(EventListQuoted(unit));
        if (!scope.Declare.isEmpty())
            sql += QStringLiteral(" and b.Unit2=%1 ").arg(EventListQuoted(scope.Declare));
    } else if (school) {
        // A school user stays restricted even when no unit came out of the scope. For other users
        // an empty unit adds no condition, and the whole sport is listed.
        sql += QStringLiteral(" and ( b.SchoolID=%1 ").arg(EventListQuoted(user->OrgSchoolID))
               + QStringLiteral(" or e.DelegationEnroll=%1  )").arg(EventListQuoted(QString()));
    }
    // The walk only compares a row with the one before it, so the rows of one section, event and
    // entry have to be adjacent. GroupIndex puts men before women and both before the rest.
    sql += QStringLiteral(" order by f.GroupShowOrder,f.GroupName,GroupIndex,a.EventID,h.ShowOrder,a.EntryID,a.EntryNo");
    const JsonValue* rows = f.OpenSqlRows(fields, sql);
    if (!rows || !rows->isArray() || rows->empty())
        return;

    // The row walk.
    QString curGroup, curGender, curEvent, curDelegation, cell;
    // A first row with blank group and gender would equal the empty starting values. The flag
    // makes it open its section all the same.
    bool curGroupSet = false;
    int lastEntryId = -1, lastLimit = -1;
    // The variable placed counts the cells begun in the current table, and members the athletes
    // gathered in the team cell still in hand.
    int rowIndex = 0, placed = 0, members = 0;
    bool tableOpen = false;
    // The leading empty text fills the narrow left margin column, so a buffer of size 1 holds no
    // real cell.
    auto restartBuffer = [&] {
        RowList.clear();
        RowList << QString();
    };
    auto writeBuffer = [&] {
        f.WriteTableRow(&RowList, rowIndex, 1);
        ++rowIndex;
        restartBuffer();
    };
    // Flushes what the walk still holds back. It may be called twice in a row, as happens when a
    // section change is followed by the event change it forces; the second call finds no open
    // table and returns.
    auto closeTable = [&] {
        if (!tableOpen)
            return;
        // Only team cells count members. In an athlete table members is 0 and cell is empty, so
        // neither of the next two steps adds anything.
        if (members > 0)
            cell += QStringLiteral("(%1人)").arg(members);
        if (!cell.isEmpty())
            RowList << cell;
        // A buffer with nothing but the margin is skipped. Eight athletes fill two rows that are
        // already written, and no empty third row follows.
        if (RowList.size() > 1)
            writeBuffer();
        f.PlaceTable(0);
        tableOpen = false;
    };
    const qsizetype count = rows->size();
    for (int r = 0; r < count; ++r) {
        const QString entryDelegation = f.RowText(rows, r, QStringLiteral("EntryDelegationName")).trimmed();
        const QString name = f.RowText(rows, r, QStringLiteral("Name")).trimmed();
        const QString groupName = f.RowText(rows, r, QStringLiteral("GroupName")).trimmed();
        const QString gender = f.RowText(rows, r, QStringLiteral("GroupGender")).trimmed();
        const QString eventName = f.RowText(rows, r, QStringLiteral("EventName")).trimmed();
        // The group's own limit decides the "□" mark, so the mark does not
        // depend on which groups happen to be listed before.
        const int athletesLimited = StrictRowInt(f, rows, r, QStringLiteral("AthletesLimited"));
        const int eventType = StrictRowInt(f, rows, r, QStringLiteral("EventTypeNo"));
        const int entriesLimited = StrictRowInt(f, rows, r, QStringLiteral("EntriesLimited"));
        const bool reserve = EventListFlagSet(f.RowText(rows, r, QStringLiteral("IsReserved")));

        bool changed = false;
        // Name and gender together identify a section, so men and women of one group name get
        // separate headings.
        if (!curGroupSet || groupName != curGroup || gender != curGender) {
            closeTable();
            curGroupSet = true;
            curGroup = groupName;
            curGender = gender;
            curEvent.clear();
            curDelegation.clear();
            lastEntryId = lastLimit = -1;
            f.rve->ApplyTextStyle(8);
            f.rve->ApplyParaStyle(1);
            f.rve->InsertText((r == 0 ? QString() : QStringLiteral("\r")) + EventListSectionHeading(groupName, gender));
            changed = true;
        }
        // The changed flag is needed because the next section often begins with the same event
        // name, for instance the men's and then the women's race; the name alone would not show
        // the break.
        if (changed || eventName != curEvent) {
            closeTable();
            curEvent = eventName;
            curDelegation.clear();
            lastEntryId = lastLimit = -1;
            // When a delegation may enter one team only, its entry rows are counted once. Three
            // rows from two delegations give 2, which agrees with the walk folding a delegation
            // into one cell.
            QString countSql = eventType >= 4 && entriesLimited == 1
                                   ? QStringLiteral("select Count(distinct a.DelegationID) as Counts  ")
                                   : QStringLiteral("select Count(*) as Counts  ");
            countSql += QStringLiteral(" from ") + tables.EventEntries + QStringLiteral(" a ")
                        + QStringLiteral(" left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and "
                                         "a.GameID=e.GameID and a.DelegationID=e.DelegationID  ")
                        + whereGameSport
                        + QStringLiteral(" and a.EventID=%1 ")
                              .arg(EventListQuoted(f.RowText(rows, r, QStringLiteral("EventID"))));
            if (!unit.isEmpty())
                countSql += QStringLiteral(" and e.DelegationEnroll=%1 ").arg(EventListQuoted(unit));
            // The loop is still reading rows while this query runs, and the count goes through
            // OpenSqlRowsAlt. If nothing usable comes back, the heading shows 0.
            const JsonValue* counted = f.OpenSqlRowsAlt(QStringLiteral("Counts"), countSql);
            QString counts = QStringLiteral("0");
            if (counted && counted->isArray() && !counted->empty())
                counts = f.RowText(counted, 0, QStringLiteral("Counts")).trimmed();
            const QString eventHeading =
                eventName + QLatin1Char('(') + counts + EventListCountUnit(sportWord, eventType);
            f.rve->ApplyTextStyle(8);
            f.rve->ApplyParaStyle(0);
            f.rve->InsertText(QStringLiteral("\r") + eventHeading + QStringLiteral("\r"));
            f.rve->ApplyTextStyle(cellStyle);
            f.rve->ApplyParaStyle(0);
            // Four cells of width 100 stand between two margins of 20. The number four is repeated
            // in the placed % 4 tests below, so a different layout has to change both.
            f.StartEmptyTable(QStringLiteral("20;100;100;100;100;20"), 1, 6, cellStyle, 0, 0, 0);
            tableOpen = true;
            rowIndex = 0;
            placed = 0;
            members = 0;
            cell.clear();
            restartBuffer();
        }

        const QString result = f.RowText(rows, r, QStringLiteral("Result")).trimmed();
        const bool cross = EventListFlagSet(f.RowText(rows, r, QStringLiteral("IsCrossDelegation")));
        const QString entryName = f.RowText(rows, r, QStringLiteral("EntryName")).trimmed();
        // In these events a cell stands for a team with its headcount. Boat and 武术 events of the
        // same types stay in the athlete branch, where a cell names one person.
        const bool teamEvent = eventType > 3 && !EventListBoatSport(sportWord)
                               && !sportWord.contains(QStringLiteral("武术"));
        if (teamEvent) {
            const int entryId = f.RowInt(rows, r, QStringLiteral("EntryID"));
            // The row joins the cell in hand if it is of the same entry, or if the event allows
            // one entry per delegation. With limit 1, entries 7 and 8 of one delegation share a
            // cell and a headcount; with limit 2 they get a cell each.
            if (entryDelegation == curDelegation && (entryId == lastEntryId || lastLimit == 1)) {
                ++members;
            } else {
                curDelegation = entryDelegation;
                // A team cell is finished only when the next team starts, because its headcount is
                // not known earlier. At the fifth team placed is still 4, so the fourth cell joins
                // the buffer and the full row is written before placed goes up.
                if (placed > 0) {
                    if (members > 0)
                        cell += QStringLiteral("(%1人)").arg(members);
                    RowList << cell;
                    if (placed % 4 == 0)
                        writeBuffer();
                }
                ++placed;
                // A cross-delegation entry goes by its own name, as no single delegation stands
                // for it. Where several entries are allowed, the entry name follows the delegation
                // to tell them apart.
                if (cross)
                    cell = entryName;
                else if (entriesLimited < 2)
                    cell = entryDelegation + QStringLiteral("队");
                else
                    cell = entryDelegation + entryName;
                if (resultOn && !result.isEmpty())
                    cell += QLatin1Char('[') + result + QLatin1Char(']');
                lastEntryId = entryId;
                lastLimit = entriesLimited;
                members = 1;
            }
        } else {
            // An athlete's cell is complete within its own row, so placed goes up first and the
            // row is written right after the fourth cell.
            ++placed;
            QString text = name;
            text += EntryListScoreMark(f, rows, r);
            if (EventListFlagSet(f.RowText(rows, r, QStringLiteral("IsNonLocal"))))
                text += QLatin1Char('*');
            switch (StrictRowInt(f, rows, r, QStringLiteral("IsNonQuota"))) {
            case 2: text += QStringLiteral("※"); break;
            case 4: text += QStringLiteral("△"); break;
            case 5: text += QStringLiteral("◇"); break;
            case 19: text += QStringLiteral("(测)"); break;
            case 6: text += QStringLiteral("▽"); break;
            case 1:
            case 3: text += QStringLiteral("★"); break;
            case 7:
                // A limit of 0 still earns the box. A negative one falls through to the default,
                // where the athlete can get "Θ" instead.
                if (athletesLimited >= 0) {
                    text += QStringLiteral("□");
                    break;
                }
                [[fallthrough]];
            default:
                // This mark is reached only by rows that received none of the signs above, so a
                // cell carries at most one sign from this switch.
                if (StrictRowInt(f, rows, r, QStringLiteral("IsNonQuotab")) == 10
                    || EventListFlagSet(f.RowText(rows, r, QStringLiteral("IsFetchin"))))
                    text += QStringLiteral("Θ");
                break;
            }
            // The size counts UTF-16 units, so a Chinese name of two characters gets a space
            // before the bracket.
            if (name.size() <= 2)
                text += QLatin1Char(' ');
            text += QLatin1Char('[');
            if (cross) {
                text += entryName;
            } else {
                text += f.RowText(rows, r, QStringLiteral("ShortName")).trimmed();
                // The entry name is added without its "队" or "对", so "A队" leaves "A" after the
                // short name. With one entry per delegation there is nothing to tell apart, and it
                // is left out.
                if (eventType >= 2 && entriesLimited != 1)
                    text += QString(entryName).remove(QStringLiteral("队")).remove(QStringLiteral("对"));
            }
            if (resultOn && !result.isEmpty())
                text += QLatin1Char(' ') + result;
            text += QLatin1Char(']');
            if (reserve)
                text += QStringLiteral("(R)");
            if (EventListFlagSet(f.RowText(rows, r, QStringLiteral("IsTeamMember"))))
                text += QStringLiteral("(T)");
            RowList << text;
            if (placed % 4 == 0)
                writeBuffer();
        }
        if (f.IsWindows10)
            f.ProcessRowEvents();
    }
    // No later row closes the last table, so its partly filled row and open team cell are written
    // here.
    closeTable();

    // The legend.
    f.rve->InsertText(QString());
    wait.release();
    WriteEntryListLegend(f, labels);
    if (finish)
        f.FinishDocument();
}
