// Entries of a game sport per event and age group: one row per event (its
// team variant apart), entries and athletes, split by gender and by group,
// and a totals row.
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "SessionScope.h"
#include "RVEFrame.h"

#include <algorithm>
#include <vector>

namespace {

// What an entry of the sport is: the word of the headers and the totals.
QString EventStatsCountWord(const QString& sportEnroll)
{
    // The tests run on containment and the first match wins, so their order is part of the rule.
    const auto has = [&](const char16_t* word) { return sportEnroll.contains(QString::fromUtf16(word)); };
    if (has(u"艇") || has(u"回旋"))
        return QStringLiteral("艇");
    if (has(u"篮球"))
        return QStringLiteral("队");
    // "沙滩排球" also contains "排球". The second test keeps beach volleyball out of the team count, and
    // it falls through to the general word at the end.
    if (has(u"排球") && !has(u"沙滩"))
        return QStringLiteral("队");
    for (const char16_t* team : {u"手球", u"足球", u"水球", u"棒球", u"垒球", u"曲棍球"})
        if (has(team))
            return QStringLiteral("队");
    return QStringLiteral("项");
}

// Takes both the letter code and the Chinese word, so the athlete genders are read alike in either
// form. Together with the female test it leaves a third case, a gender that matches neither, which
// callers must allow for.
bool EventStatsMale(const QString& gender)
{
    return gender == QLatin1String("M") || gender == QStringLiteral("男");
}

bool EventStatsFemale(const QString& gender)
{
    return gender == QLatin1String("F") || gender == QStringLiteral("女");
}

QString EventStatsCount(int value)
{
    // A zero becomes a blank cell, which keeps event rows free of noughts; the totals row formats
    // its numbers itself and does print 0.
    return value == 0 ? QString() : QString::number(value);
}

// Three entries with twelve athletes read "3(12)".
QString EventStatsPair(int entries, int athletes)
{
    return QString::number(entries) + QLatin1Char('(') + QString::number(athletes) + QLatin1Char(')');
}

}  // namespace

// Gives the variant in which a group's column is split into men and women where the sport has
// both. The work is done in WalkEventEntryStats, shared with the variant below.
void TReportForm::BuildEventEntryStats(const QString& orgId, int gameId, const QString& sportId, int dataMode,
                                       bool appendPage, bool finishAtEnd)
{
    WalkEventEntryStats(orgId, gameId, sportId, dataMode, appendPage, finishAtEnd, false);
}

// Gives the variant with one undivided column per group, ordered by the groups' show order instead
// of their ids.
void TReportForm::BuildEventGroupEntryStats(const QString& orgId, int gameId, const QString& sportId, int dataMode,
                                            bool appendPage, bool finishAtEnd)
{
    WalkEventEntryStats(orgId, gameId, sportId, dataMode, appendPage, finishAtEnd, true);
}

// Lays out the columns first and then fills them from one grouped query. The header loop records
// where a group's columns begin, and groupCell uses those records to find the cell for a result
// row. Headers, specs, baseColumns and the group vectors therefore describe the same layout and
// have to change together.
void TReportForm::WalkEventEntryStats(const QString& orgId, int gameId, const QString& sportId, int dataMode,
                                      bool appendPage, bool finishAtEnd, bool columnPerGroup)
{
    TRVE_Frame& f = *myRVE;
    const EntryTableSet tables = SelectEntryTableSet(dataMode);
    // The three values are put in by a single arg call, so a percent sign in one of them is not
    // read as a placeholder. Queries that append this text must call their main table a.
    const QString whereGameSport = QStringLiteral(" where a.OrgID=%1 and a.GameID=%2 and a.SportID=%3 ")
                                       .arg(TInterfaceFunc::QuotedSql(orgId), QString::number(gameId),
                                            TInterfaceFunc::QuotedSql(sportId));

    // The user's staff row; without one nothing is shown.
    const std::optional<ReportUserScope> user = LoadReportUserScope(orgId, TScopeForm::Full);
    if (!user)
        return;

    const JsonValue* head = LoadGameSportHeader(
        orgId, gameId, sportId, QStringLiteral("GameName;EntrySourceType;SportName;SportEnroll;GameClass;GameUnit"),
        QStringLiteral("select c.GameName,c.EntrySourceType,SportName,SportEnroll,GameClass,GameUnit "));
    if (!head)
        return;
    const int entrySourceType = f.RowInt(head, 0, QStringLiteral("EntrySourceType"));
    const int gameClass = StrictRowInt(f, head, 0, QStringLiteral("GameClass"));
    const QString gameName = f.RowText(head, 0, QStringLiteral("GameName")).trimmed();
    const QString sportName = f.RowText(head, 0, QStringLiteral("SportName")).trimmed();
    const QString sportEnroll = f.RowText(head, 0, QStringLiteral("SportEnroll")).trimmed();

    const UnitScope scope = ResolveUnitScope(*user, gameClass, entrySourceType, dataMode);
    const QString unit = scope.Unit.trimmed();

    const QString word = EventStatsCountWord(sportEnroll);
    const QString suffix = QStringLiteral("\r报名") + word + QStringLiteral("数\r(人数)");

    // Title and document start; a game named after its sport does not say it twice.
    const QString reportName = columnPerGroup ? QStringLiteral("各项目各组别报名统计表") : QStringLiteral("各项目报名统计表");
    // An empty sport name counts as contained, so it adds neither a bare separator to the title
    // nor anything to the heading.
    const bool sportInGame = gameName.contains(sportName);
    // An appended report continues the open document: it gets a page break, and the document's
    // title stays as set before.
    if (appendPage) {
        f.rve->InsertPageBreak();
    } else {
        QString title = gameName + QLatin1Char('_');
        if (!sportInGame)
            title += sportName + QLatin1Char('_');
        if (!unit.isEmpty())
            title += unit + QLatin1Char('_');
        f.SetReportTitle(title + reportName + DataModeTitleMark(dataMode));
        f.NewReport();
    }
    QString heading = gameName + reportName + QLatin1Char('\r');
    if (!unit.isEmpty())
        heading += unit + QLatin1Char(' ');
    if (!sportInGame)
        heading += sportName;
    f.AddPaperLine(heading + DataModeHeadingMark(dataMode), 8, 1);

    // Base columns, split by gender when the groups have more than one.
    QString headers = QStringLiteral("项目名称;报名") + word + QStringLiteral("数;报名人数");
    QString specs = QStringLiteral("90C;60C;60C");
    const JsonValue* genders = f.OpenSqlRows(
        QStringLiteral("Counts"),
        QStringLiteral("select count(distinct a.Gender) as Counts from Info_Game_Sport_Groups a") + whereGameSport);
    const int genderCount = StrictRowInt(f, genders, 0, QStringLiteral("Counts"));
    // Column 0 is the event name, 1 the entries and 2 the athletes. Columns 3 and 4 exist only
    // when the groups have more than one gender, and the group columns start at baseColumns, so at
    // 3 or at 5.
    int baseColumns = 3;
    if (genderCount > 1) {
        headers += QStringLiteral(";男子") + suffix + QStringLiteral(";女子") + suffix;
        specs += QStringLiteral(";60C;60C");
        baseColumns = 5;
    }

    // Group columns: per group its first column, how many (0 to 2) and how
    // many records share its name.
    const JsonValue* groups = f.OpenSqlRows(
        QStringLiteral("GroupName;Counts;Gender"),
        QStringLiteral("select GroupName,count(*) as Counts,min(GroupID) as GroupID,min(Gender) as Gender "
                       "from Info_Game_Sport_Groups a")
            + whereGameSport + QStringLiteral(" group by GroupName order by ")
            + (columnPerGroup ? QStringLiteral("min(GroupShowOrder),min(GroupID)") : QStringLiteral("min(GroupID)")));
    const int groupRows = groups && groups->isArray() ? static_cast<int>(groups->size()) : 0;
    QStringList groupNames;
    std::vector<int> groupFirst, groupWidth, groupRecords;
    int groupColumns = 0;
    // With a single group its column would merely repeat the event's own figures, so group columns
    // start at two groups.
    if (groupRows >= 2) {
        const QString men = QStringLiteral(";男子\r"), women = QStringLiteral(";女子\r");
        for (int i = 0; i < groupRows; ++i) {
            const QString g = f.RowText(groups, i, QStringLiteral("GroupName")).trimmed();
            // The plain trimmed name is kept as the key that groupCell looks up. The text from
            // ColumnTitleText goes into the header only.
            groupNames << g;
            const QString title = TInterfaceFunc::ColumnTitleText(g);
            // Positions count from the first group column, not from the table's left edge. A group
            // with two columns followed by one with a single column gives firsts 0 and 2 and a
            // groupColumns of 3.
            groupFirst.push_back(groupColumns);
            int width = 1;
            int records = 1;
            if (columnPerGroup || genderCount <= 1) {
                headers += QLatin1Char(';') + title + suffix;
            } else {
                records = StrictRowInt(f, groups, i, QStringLiteral("Counts"));
                const QString gender = f.RowText(groups, i, QStringLiteral("Gender")).trimmed();
                if (records > 1) {
                    headers += men + title + suffix + women + title + suffix;
                    width = 2;
                } else if (gender == QLatin1String("F")) {
                    headers += women + title + suffix;
                } else if (gender == QLatin1String("M")) {
                    headers += men + title + suffix;
                } else if (gender == QLatin1String("X")) {
                    headers += men + title + suffix + women + title + suffix;
                    width = 2;
                    // A single mixed record is treated as two, because groupCell puts all rows of
                    // a one-record group into its first column. With 2 it divides them by the
                    // athlete's gender.
                    records = 2;
                } else {
                    // A group whose gender is none of the three codes gets no column. Its rows
                    // still count in the event's figures and in the totals of columns 1 and 2.
                    width = 0;
                }
            }
            for (int w = 0; w < width; ++w)
                specs += QStringLiteral(";60C");
            groupWidth.push_back(width);
            groupRecords.push_back(records);
            groupColumns += width;
        }
    }

    // Over 256 columns the engine refuses the table with its own paper.
    const int textStyle = groupRows <= 1 ? 12 : (groupRows <= 3 ? 13 : 18);
    if (!f.StartTitledTable(headers, specs, textStyle, 1, 3))
        return;
    f.StorePageOrientation(1);
    // This must equal the number of headers, since it sizes the totals and sets the length of the
    // last row.
    const int columns = baseColumns + groupColumns;

    // The counts per event, team variant, athlete gender and group.
    const QString fields =
        QStringLiteral("EventName;IsTeamMember;Gender;GroupName;Athlete_Counts;Entry_Counts;Delegation_Counts");
    // A result row stands for one event, team variant, athlete gender and group, so an event's
    // figures are the sum of several rows. count(*) counts event rows: an athlete in two events
    // counts in both.
    QString sql =
        QStringLiteral("select c.OnlyResultFlag,c.EventName,a.IsTeamMember,b.Gender,d.GroupName,"
                       "count(*) as Athlete_Counts,count(distinct a.EntryID) as Entry_Counts,"
                       "count(distinct a.DelegationID) as Delegation_Counts ")
        + QStringLiteral(" from (((") + tables.EventAthletes + QStringLiteral(" a left outer join ")
        + tables.AthleteInfo
        + QStringLiteral(" b on a.OrgID=b.OrgID and a.GameID=b.GameID and a.AthleteID=b.AthleteID and "
                         "a.SportID=b.SportID )")
        + QStringLiteral(" left outer join Info_Game_Sport_Groups d on a.OrgID=d.OrgID and a.GameID=d.GameID and "
                         "a.SportID=d.SportID and a.GroupID=d.GroupID )")
        + QStringLiteral(" left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                         "a.DelegationID=e.DelegationID )")
        + QStringLiteral(" left outer join Info_Game_Sport_Events c on a.OrgID=c.OrgID and a.GameID=c.GameID and "
                         "a.SportID=c.SportID and a.EventID=c.EventID ")
        + whereGameSport + QStringLiteral(" and ( c.OnlyResultFlag=0 or c.EventTypeNo=8 ) ");
    const bool school = SessionScope::ScopedBySchool(user->StaffType);
    if (!unit.isEmpty()) {
        if (school)
            sql += QStringLiteral(" and ( b.SchoolID=%1 or e.DelegationEnroll=%2 ) ")
                       .arg(TInterfaceFunc::QuotedSql(user->OrgSchoolID), TInterfaceFunc::QuotedSql(unit));
        else
            sql += QStringLiteral(" and e.DelegationEnroll=%1 ").arg(TInterfaceFunc::QuotedSql(unit));
        if (!scope.Declare.isEmpty())
            sql += QStringLiteral(" and b.Unit2=%1 ").arg(TInterfaceFunc::QuotedSql(scope.Declare));
    } else if (school) {
        sql += QStringLiteral(" and ( b.SchoolID=%1 or e.DelegationEnroll='' ) ")
                   .arg(TInterfaceFunc::QuotedSql(user->OrgSchoolID));
    }
    // The same list groups and sorts, which puts the rows of one event and team variant next to
    // each other. The loop below depends on that, as it starts a new table row at each change.
    const QString order = QStringLiteral("c.OnlyResultFlag,c.EventName,a.IsTeamMember,b.Gender,d.GroupName");
    sql += QStringLiteral(" group by ") + order + QStringLiteral(" order by ") + order;
    const JsonValue* rows = f.OpenSqlRows(fields, sql);
    if (!rows || !rows->isArray() || rows->empty()) {
        // A table without rows goes nowhere; the reader learns why instead.
        f.CurrentTable.Item.reset();
        // An empty array means the query worked and found nothing. Anything else is a failure, and
        // the server's message is printed.
        if (rows && rows->isArray())
            f.AddPaperLine(QStringLiteral("无查询数据! "), 11, 1);
        else
            f.AddPaperLine(QStringLiteral("获取数据失败! \r原因：") + f.LastServerError(), 11, 1);
        f.AddPaperLine(QString(), 8, 1);
        if (finishAtEnd)
            f.FinishDocument();
        return;
    }

    // These two are indexed by table column, while the cell vectors below are indexed by group
    // column from 0. The difference between them is baseColumns.
    std::vector<int> columnTotals(columns, 0), columnAthletes(columns, 0);
    std::vector<int> cellEntries(groupColumns, 0), cellAthletes(groupColumns, 0);
    std::vector<bool> cellFilled(groupColumns, false);
    int eventEntries = 0, eventAthletes = 0, menEntries = 0, menAthletes = 0, womenEntries = 0, womenAthletes = 0;
    // Expects RowList to hold just the event name and appends the other cells in header order. It
    // clears nothing; the loop resets the sums after calling it.
    const auto writeEvent = [&] {
        RowList << EventStatsCount(eventEntries) << EventStatsCount(eventAthletes);
        if (genderCount > 1)
            RowList << (menEntries == 0 ? QString() : EventStatsPair(menEntries, menAthletes))
                    << (womenEntries == 0 ? QString() : EventStatsPair(womenEntries, womenAthletes));
        for (int p = 0; p < groupColumns; ++p)
            RowList << (cellFilled[p] ? EventStatsPair(cellEntries[p], cellAthletes[p]) : QStringLiteral(" "));
        f.AppendTableRow(&RowList, 1);
    };
    // The cell of a row among the group columns, -1 for none.
    const auto groupCell = [&](const QString& groupName, const QString& gender) {
        const int k = static_cast<int>(groupNames.indexOf(groupName));
        if (k < 0)
            return -1;
        // Every group has exactly one column in these cases, so the group's index is already its
        // position.
        if (columnPerGroup || genderCount <= 1)
            return k;
        if (groupWidth[k] == 0)
            return -1;
        // A group for one gender takes all its rows, even if an athlete's own gender is blank or
        // written differently.
        if (groupRecords[k] <= 1)
            return groupFirst[k];
        if (EventStatsMale(gender))
            return groupFirst[k];
        if (EventStatsFemale(gender))
            return groupFirst[k] + 1;
        return -1;
    };

    QString eventName;
    bool eventTeam = false;
    const int count = static_cast<int>(rows->size());
    for (int r = 0; r < count; ++r) {
        const int e = StrictRowInt(f, rows, r, QStringLiteral("Entry_Counts"));
        const int a = StrictRowInt(f, rows, r, QStringLiteral("Athlete_Counts"));
        const bool team = !f.RowText(rows, r, QStringLiteral("IsTeamMember")).trimmed().isEmpty();
        const QString name = f.RowText(rows, r, QStringLiteral("EventName")).trimmed();
        // The finished event is written before its name and sums are overwritten. At the first row
        // there is no event to write yet, so only the reset runs.
        if (r == 0 || name != eventName || team != eventTeam) {
            if (r > 0)
                writeEvent();
            eventName = name;
            eventTeam = team;
            RowList.clear();
            RowList << (team ? name + QStringLiteral("+团体") : name);
            eventEntries = eventAthletes = menEntries = menAthletes = womenEntries = womenAthletes = 0;
            std::fill(cellEntries.begin(), cellEntries.end(), 0);
            std::fill(cellAthletes.begin(), cellAthletes.end(), 0);
            std::fill(cellFilled.begin(), cellFilled.end(), false);
        }
        eventEntries += e;
        eventAthletes += a;
        // Totals grow with each result row, before gender and group are looked at. A row that
        // finds no gender or group column is still included in columns 1 and 2.
        columnTotals[1] += e;
        columnTotals[2] += a;
        const QString gender = f.RowText(rows, r, QStringLiteral("Gender")).trimmed();
        if (EventStatsMale(gender)) {
            menEntries += e;
            menAthletes += a;
            // Without the gender split, index 3 is the first group column or lies past the end of
            // the vector, so these totals may only be touched when the split exists.
            if (genderCount > 1) {
                columnTotals[3] += e;
                columnAthletes[3] += a;
            }
        } else if (EventStatsFemale(gender)) {
            womenEntries += e;
            womenAthletes += a;
            if (genderCount > 1) {
                columnTotals[4] += e;
                columnAthletes[4] += a;
            }
        }
        if (groupRows >= 2) {
            const int p = groupCell(f.RowText(rows, r, QStringLiteral("GroupName")).trimmed(), gender);
            if (p >= 0) {
                cellEntries[p] += e;
                cellAthletes[p] += a;
                cellFilled[p] = true;
                // With five base columns, group position 2 is table column 7.
                columnTotals[baseColumns + p] += e;
                columnAthletes[baseColumns + p] += a;
            }
        }
    }
    // The last event has no following row to trigger its output.
    writeEvent();

    RowList.clear();
    RowList << QStringLiteral("总计(") + word + QStringLiteral("次、人次)");
    for (int k = 1; k < columns; ++k) {
        QString cell = QString::number(columnTotals[k]);
        // Columns 1 and 2 show entries and athletes side by side and need no brackets. From column
        // 3 on both share a cell, as in "5(20)", and a zero stays a plain "0".
        if (k >= 3 && columnTotals[k] > 0)
            cell += QLatin1Char('(') + QString::number(columnAthletes[k]) + QLatin1Char(')');
        RowList << cell;
    }
    f.AppendTableRow(&RowList, 1);

    f.PlaceTable(1);
    f.AddPaperLine(QString(), 8, 1);
    if (finishAtEnd)
        f.FinishDocument();
}
