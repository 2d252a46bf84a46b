// The judge lists and the entry statistics cross tables.
#include "UForm_Entry.h"
#include "UForm_Entry_ReportColumns.h"
#include "UForm_Entry_ReportRoad.h"

#include "DialogService.h"
#include "Interface_Function.h"
#include "SessionScope.h"
#include "datamodule/DataModule.h"

#include <QStringList>

namespace {

// Titles, fields and widths are parallel lists of 14 entries matched by position. A column added
// to one has to be added at the same place in the others, and its field has to be selected by each
// query that uses the list.
const QString judgeListTitles = QStringLiteral("项目;单位;类别;姓名;性别;身份证号;裁判等级;身高;体重;电话;上衣尺码;裤子尺码;鞋子尺码;工作单位");
// These names are the aliases that judgeListRecommendedFrom gives to the staff columns, such as
// telephone for b.Mobile, so this list goes with queries built on it.
const QString judgeListFieldsA = QStringLiteral(
    "Sport;DelegationName;Type;Name;Gender1;StaffIDCardNo;JudgeClass;StaffHeight;StaffWeight;telephone;ShirtSize;"
    "PantsSize;ShoeSize;Department");
// For queries that select the staff columns under their own names: Unit, IDCard, Height, Weight
// and Mobile in place of the aliases above. Position by position it still fits judgeListTitles.
const QString judgeListFieldsB = QStringLiteral(
    "Sport;Unit;Type;Name;Gender1;IDCard;JudgeClass;Height;Weight;Mobile;ShirtSize;PantsSize;ShoeSize;Department");
// Differs from the next list only in the third width, the Type column: 100 here and 80 there.
const QString judgeListWidthsW100 = QStringLiteral("60C;60C;100C;60C;40C;120C;80C;40C;40C;80C;60C;60C;60C;120L");
const QString judgeListWidthsW80 = QStringLiteral("60C;60C;80C;60C;40C;120C;80C;40C;40C;80C;60C;60C;60C;120L");

// The state texts; the registered list names an association recommendation
// as the recommended list does.
const QString judgeListTypeRecommended = QStringLiteral(
    "case when a.ApproveStatus=9 then isnull(c.DutyName,'已确认指派')  when a.Status=2 then '报名待指派'  when "
    "a.Status=4  then '单位推荐待指派' when a.Status=5  then '协会推荐待指派' when  a.Status=6  then "
    "isnull(c.DutyName,'指派')+'，待确认' else '其他' end as Type");
const QString judgeListTypeAssigned = QStringLiteral(
    "case when a.Status=2 then '报名待指派'  when a.Status=4  then '推荐待指派' when  a.Status=6  then "
    "isnull(c.DutyName,'指派')+'，待确认' when a.Status=9 then isnull(c.DutyName,'已确认指派')  else '其他' end as "
    "Type");
// The first matching branch wins, so ApproveStatus is tested before Status: a row with
// ApproveStatus 9 and Status 6 shows the bare duty name, while Status 6 without the approval adds
// '，待确认'. The isnull covers an entry whose duty join finds nothing, which then reads '已确认指派' or
// '指派，待确认'.
const QString judgeListTypeRegistered = QStringLiteral(
    "case when a.ApproveStatus=9 then isnull(c.DutyName,'已确认指派')  when a.Status=2 then '报名待指派'  when "
    "a.Status=4  then '推荐待指派' when a.Status=5  then '协会推荐待指派' when  a.Status=6  then "
    "isnull(c.DutyName,'指派')+'，待确认' else '其他' end as Type");

QString judgeListSportSubtitle(const QString& sportName)
{
    return QStringLiteral("赛事：") + sportName + QLatin1Char(' ');
}

// The selection, tables and joins of the recommended list; sportColumn is
// f.Sport, or b.Sport in the assignment list.
QString judgeListRecommendedFrom(const QString& sportColumn, const QString& type)
{
    // The type argument has to be a complete expression ending in "as Type", because the from
    // clause follows it directly. Info_Judge_Sports is joined on the sport of the entry, so
    // JudgeClass is the judge's class in that sport; a judge without such a row stays in the list
    // with an empty class. The result ends after the joins, so callers can add another join before
    // their where clause.
    return QStringLiteral("select a.*,b.Unit as DelegationName,") + sportColumn +
           QStringLiteral(",b.Height as StaffHeight,b.Weight as StaffWeight,b.ShirtSize,b.PantsSize,b.ShoeSize,"
                          "b.Department,f.JudgeClass,b.Name,b.IDCard as StaffIDCardNo,b.Mobile as telephone,") +
           EntryGenderColumn(QStringLiteral("b.Gender")) + QLatin1Char(',') + type +
           QStringLiteral(
               " from Entry_Game_Judge a left outer join Info_Staff b on a.OrgID=b.OrgID and a.StaffID=b.StaffID"
               " left outer join Info_Judge_Duty c on a.OrgID=c.OrgID and a.SportEnroll=c.SportEnroll and "
               "a.DutyID=c.DutyID"
               " left outer join Info_Judge_Sports f on a.OrgID=f.OrgID and a.StaffID=f.StaffID and "
               "a.SportEnroll=f.Sport");
}

QString judgeListOrg()
{
    return TInterfaceFunc::QuotedSql(DM->Login.orgid);
}

// The judges of the officiating game, for "not in".
QString judgeListInGame(int judgeGameId)
{
    // The subquery takes the game's judges whatever their Status. A game with no judge rows gives
    // an empty set, and "not in" then excludes nobody.
    return QStringLiteral("(select distinct StaffID from Entry_Game_Judge where OrgID=") + judgeListOrg() +
           QStringLiteral(" and JudgeGameID=") + QString::number(judgeGameId) + QLatin1Char(')');
}

QString judgeListRecommendedSql(int judgeGameId, bool unitOnly)
{
    // The test on b.StaffType sits in the where clause, so it also drops entries whose left join
    // found no staff record: their StaffType is null and never equals 27.
    QString sql = judgeListRecommendedFrom(QStringLiteral("f.Sport"), judgeListTypeRecommended) +
                  QStringLiteral(" where a.OrgID=") + judgeListOrg() +
                  QStringLiteral(" and a.Status in (2,4,5,6,9) and a.JudgeGameID=") + QString::number(judgeGameId) +
                  QStringLiteral(" and b.StaffType=27");
    if (SessionScope::ListsOwnUnitPeopleOnly(DM->Login.userflag))
        sql += QStringLiteral(" and b.Unit=") + TInterfaceFunc::QuotedSql(DM->Login.unit);
    return sql + QStringLiteral(" order by f.Sport,b.Unit,b.Name");
}

// The columns of a cross table: one per team of the game whose unit is of
// type 0; the unit's own role does not narrow the list.
struct CrossTableTeams {
    // Every piece starts with its own separator, ';' here and ',' in SumTerms, so it can be
    // appended straight to the fixed leading columns. With one team, Fields is ";Counts_D0" and
    // "SportName;EventName" + Fields gives three columns. Position k means the same team in all
    // four strings.
    QString Fields;
    QString Titles;
    QString Widths;
    QString SumTerms;
};

// The sums are independent of each other: a group named 'B组' counts in Group1_Counts and one named
// 'E组' in Group2_Counts, but a name matching two patterns counts twice and a name matching none
// counts nowhere. The four columns therefore need not add up to Athlete_Counts. The leading comma
// lets the text follow another select column.
const QString crossTableBucketSums = QStringLiteral(
    ",sum(case when d.GroupName like '%甲组%' or d.GroupName like '%A组%' or d.GroupName like '%B组%' then 1 else 0 "
    "end ) as Group1_Counts"
    ",sum(case when d.GroupName like '%乙组%' or d.GroupName like '%C组%' or d.GroupName like '%D组%' or d.GroupName "
    "like '%E组%' then 1 else 0 end ) as Group2_Counts"
    ",sum(case when d.GroupName like '%丙组%' or d.GroupName like '%F组%' or d.GroupName like '%G组%' then 1 else 0 "
    "end ) as Group3_Counts"
    ",sum(case when d.GroupName like '%丁组%' then 1 else 0 end ) as Group4_Counts");
// Female is the complement of male, so a null or unknown gender counts as female and the two
// columns always add up to Count(*): of 10 rows with 6 male, 4 are female.
const QString crossTableGenderSums = QStringLiteral(
    ",sum(case when b.Gender='男' or b.Gender='M' then 1 else 0 end ) as Male_Counts"
    ",sum(case when b.Gender='男' or b.Gender='M' then 0 else 1 end ) as Female_Counts");

// The brackets join each team to its unit first and then attach the pair to the entries. A team
// whose DelegationEnroll matches no fUnitName is kept with f null, which is why the callers test
// f.Type through isnull.
QString crossTableTeamJoin()
{
    return QStringLiteral(
        " left outer join (Info_Game_Delegations e left outer join Info_Unit f on e.DelegationEnroll=f.fUnitName ) "
        "on a.OrgID=e.OrgID and a.GameID=e.GameID and a.DelegationID=e.DelegationID ");
}

// The join skeleton; withUnit joins the teams' registration units.
QString crossTableJoins(const EntryTablesOfDataSet& tables, bool withUnit)
{
    // The aliases are a contract with the sums and filters: a is the entry, b the athlete, c the
    // event, d the group, e the team and h the sport. The alias f exists only when withUnit is
    // true, so a condition on f.Type needs that variant. Both team joins end in a space, as the
    // next literal begins directly with "left".
    return QStringLiteral(" from ") + tables.EventAthletes +
           QStringLiteral(" a left outer join ") + tables.AthleteInfo +
           QStringLiteral(" b on a.OrgID=b.OrgID and a.GameID=b.GameID and a.AthleteID=b.AthleteID and "
                          "a.SportID=b.SportID"
                          " left outer join Info_Game_Sport_Groups d on a.OrgID=d.OrgID and a.GameID=d.GameID and "
                          "a.SportID=d.SportID and a.GroupID=d.GroupID") +
           (withUnit ? crossTableTeamJoin()
                     : QStringLiteral(" left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and "
                                      "a.GameID=e.GameID and a.DelegationID=e.DelegationID ")) +
           QStringLiteral("left outer join Info_Game_Sport_Events c on a.OrgID=c.OrgID and a.GameID=c.GameID and "
                          "a.SportID=c.SportID and a.EventID=c.EventID"
                          " left outer join Info_Game_Sports h on a.OrgID=h.OrgID and a.GameID=h.GameID and "
                          "a.SportID=h.SportID");
}

// Opens the where clause; all later conditions are appended with " and ". It uses only the alias
// a, so the team query can share it although it joins no events.
QString crossTableGameFilter(int gameId)
{
    return QStringLiteral(" where a.OrgID=") + TInterfaceFunc::QuotedSql(DM->Login.orgid) +
           QStringLiteral(" and a.GameID=") + QString::number(gameId);
}

// Needs the event alias c from crossTableJoins. An entry whose event is not found has null in both
// columns and is dropped. The team query does not apply this condition, so a team entered only in
// events left out here still gets a column, filled with zeros.
QString crossTableCommonFilter(int gameId)
{
    return crossTableGameFilter(gameId) + QStringLiteral(" and ( c.OnlyResultFlag=0 or c.EventTypeNo=8 ) ");
}

// Reads the teams; false after the message when there is none.
bool crossTableReadTeams(const EntryTablesOfDataSet& tables, int gameId, CrossTableTeams& teams)
{
    // The 9 in isnull(f.Type,9) replaces a null so that a team without a unit record fails the
    // test for 0. ShowOrder is selected although no column shows it, because a "select distinct"
    // can sort only by selected columns.
    const QString sql = QStringLiteral("select distinct e.ShowOrder,a.DelegationID,e.DelegationEnroll from ") +
                        tables.EventAthletes + QStringLiteral(" a ") + crossTableTeamJoin() +
                        crossTableGameFilter(gameId) + QStringLiteral(" and isnull(f.Type,9)=0 ") +
                        QStringLiteral(" order by e.ShowOrder, e.DelegationEnroll");
    // A null result means the query failed, while an empty one means it found no team. Both give a
    // count of 0 and take the same exit; only the message tells them apart.
    const JsonValue* rows = DM->QuerySql(QStringLiteral("ShowOrder;DelegationID;DelegationEnroll"), sql);
    const int count = rows ? static_cast<int>(rows->size()) : 0;
    if (count == 0) {
        // A query that merely found no team has no error text to add.
        DialogService::ShowMessage(QStringLiteral("没有任何报名单位:") + (rows ? QString() : DM->CallErrorText()));
        return false;
    }
    // Columns are named by row index and not by team id, which keeps the SQL alias valid whatever
    // the id contains. The first team becomes Counts_D0, the second Counts_D1, and the same name
    // goes into Fields and SumTerms so that the report finds the sum.
    for (int k = 0; k < count; ++k) {
        const QString field = QStringLiteral("Counts_D") + QString::number(k);
        const QString teamId = TDM::ArrayText(rows, k, QStringLiteral("DelegationID")).trimmed();
        teams.Fields += QLatin1Char(';') + field;
        // Titles is separated by ';', so a semicolon left inside a team name would read as an
        // extra column and shift the titles after it. The name passes through ColumnTitleText
        // before it is appended.
        teams.Titles +=
            QLatin1Char(';') + TInterfaceFunc::ColumnTitleText(TDM::ArrayText(rows, k, QStringLiteral("DelegationEnroll")).trimmed());
        teams.Widths += QStringLiteral(";60C");
        // Counts the entries of one team within each group row; other teams' entries add 0, so a
        // team without entries in an event shows 0 and not null.
        teams.SumTerms += QStringLiteral(",sum(case when a.DelegationID=") + TInterfaceFunc::QuotedSql(teamId) +
                          QStringLiteral(" then 1 else 0 end ) as ") + field;
    }
    return true;
}

// Both members are plain UTF-8 literals and have to be read with QString::fromUtf8, as the Chinese
// text would be garbled by a Latin-1 conversion.
struct CrossTableBucket {
    const char* Name;
    const char* Filter;
};

// The array order is the row order in the report, since mSheet_SumGroupClick numbers the entries
// from 1. Each filter begins with " and" and keeps its alternatives in brackets; without them the
// "or" would let rows of other games through.
const CrossTableBucket crossTableBuckets[] = {
    {"甲组", " and ( d.GroupName like '%甲组%' or d.GroupName like '%A组%' or d.GroupName like '%B组%' ) "},
    {"乙组", " and ( d.GroupName like '%乙组%' or d.GroupName like '%C组%' or d.GroupName like '%D组%' or "
             "d.GroupName like '%E组%' ) "},
    {"丙组", " and ( d.GroupName like '%丙组%' or d.GroupName like '%F组%' or d.GroupName like '%G组%' ) "},
    {"丁组", " and ( d.GroupName like '%丁组%'  or d.GroupName like '%H组%' ) "},
};

}  // namespace

void TFrmEntry::mListJudgesClick()
{
    if (JudgeGameId <= 0)
        return;
    // Two different role tests apply here. This one only chooses the subtitle, the unit or the
    // sport, while ListsOwnUnitPeopleOnly decides whether the rows are restricted to the unit.
    // Changing one does not change the other.
    const bool unitOnly = EntryRoleNamesUnit(DM->Login.userflag);
    ShowEntryTableReport({judgeListRecommendedSql(JudgeGameId, SessionScope::ListsOwnUnitPeopleOnly(DM->Login.userflag)),
                          judgeListFieldsA, judgeListTitles,
                          judgeListWidthsW100, QString(), CurGameName + QStringLiteral("推荐裁判名单"),
                          unitOnly ? EntryUnitSubtitle() + QLatin1Char(' ') : judgeListSportSubtitle(CurSportName), 1,
                          32});
}

void TFrmEntry::mListJudges_NoneClick()
{
    if (CurSportId.isEmpty())
        return;
    const bool unitOnly = EntryRoleNamesUnit(DM->Login.userflag);
    const QString enroll = TInterfaceFunc::QuotedSql(CurSportEnroll);
    // Starts from the staff table, as these judges have no entry in the game and Type can be a
    // constant. The sport condition on f belongs to the join: in the where clause it would drop
    // judges who have no Info_Judge_Sports row for the sport. Which judges belong to the sport is
    // decided by a.Sport of the staff record instead.
    QString sql = QStringLiteral("select f.Sport,Unit,Name,IDCard,Height,Weight,Mobile,ShirtSize,PantsSize,ShoeSize,"
                                 "Department,f.JudgeClass,'未推荐' as Type,") +
                  EntryGenderColumn(QStringLiteral("a.Gender")) +
                  QStringLiteral(" from Info_Staff a left outer join Info_Judge_Sports f on a.OrgID=f.OrgID and "
                                 "a.StaffID=f.StaffID and f.Sport=") +
                  enroll + QStringLiteral(" where a.OrgID=") + judgeListOrg() +
                  QStringLiteral(" and a.StaffType=27 and a.StaffID not in ") + judgeListInGame(JudgeGameId) +
                  QStringLiteral(" and a.Sport=") + enroll;
    if (SessionScope::ListsOwnUnitPeopleOnly(DM->Login.userflag))
        sql += QStringLiteral(" and a.Unit=") + TInterfaceFunc::QuotedSql(DM->Login.unit);
    sql += QStringLiteral(" order by f.Sport,a.Unit,a.Name");
    ShowEntryTableReport({sql, judgeListFieldsB, judgeListTitles, judgeListWidthsW80, QString(),
                          CurGameName + QStringLiteral("未推荐裁判员名单"),
                          unitOnly ? EntryUnitSubtitle() + QLatin1Char(' ') : judgeListSportSubtitle(CurSportName), 1,
                          40});
}

void TFrmEntry::mListJudges_ApprovedClick()
{
    if (CurSportId.isEmpty())
        return;
    const bool unitOnly = EntryRoleNamesUnit(DM->Login.userflag);
    // Takes the sport from the staff record, so Sport is filled even when the judge has no
    // Info_Judge_Sports row; the sort below uses the same column. The brackets around the two
    // status tests keep the "or" from bypassing the organisation and game conditions.
    QString sql = judgeListRecommendedFrom(QStringLiteral("b.Sport"), judgeListTypeAssigned) +
                  QStringLiteral(" where a.OrgID=") + judgeListOrg() +
                  QStringLiteral(" and ( a.Status=6 or a.ApproveStatus=9 ) and a.JudgeGameID=") +
                  QString::number(JudgeGameId) + QStringLiteral(" and b.StaffType=27");
    if (SessionScope::ListsOwnUnitPeopleOnly(DM->Login.userflag))
        sql += QStringLiteral(" and b.Unit=") + TInterfaceFunc::QuotedSql(DM->Login.unit);
    sql += QStringLiteral(" order by b.Sport,b.Unit,b.Name");
    ShowEntryTableReport({sql, judgeListFieldsA, judgeListTitles, judgeListWidthsW80, QString(),
                          CurGameName + QStringLiteral("裁判指派名单"),
                          unitOnly ? EntryUnitSubtitle() + QLatin1Char(' ') : judgeListSportSubtitle(CurSportName), 1,
                          40});
}

void TFrmEntry::mListJudges_RegClick()
{
    if (CurSportId.isEmpty())
        return;
    const bool unitOnly = EntryRoleNamesUnit(DM->Login.userflag);
    const QString unit = TInterfaceFunc::QuotedSql(DM->Login.unit);
    const QString enroll = TInterfaceFunc::QuotedSql(CurSportEnroll);
    // Shared by both halves of the union, which matches columns by position: Type, these twelve
    // columns, then Gender1. Both halves therefore have to use b for the staff and f for the
    // judge's sports.
    const QString columns = QStringLiteral(
        ",f.Sport,b.Unit,b.Name,b.IDCard,b.Height,b.Weight,b.Mobile,b.ShirtSize,b.PantsSize,b.ShoeSize,b.Department,"
        "f.JudgeClass,");
    // First half: judges of the sport who are not in the game at all. As judgeListInGame ignores
    // the status, a judge whose entry has a status outside the second half's list appears in
    // neither half.
    QString sql = QStringLiteral("select '未推荐' as Type") + columns + EntryGenderColumn(QStringLiteral("Gender")) +
                  QStringLiteral(" from Info_Staff b left outer join Info_Judge_Sports f on b.OrgID=f.OrgID and "
                                 "b.StaffID=f.StaffID and f.Sport=") +
                  enroll + QStringLiteral(" where b.OrgID=") + judgeListOrg() +
                  QStringLiteral(" and b.StaffType=27 and b.StaffID not in ") + judgeListInGame(JudgeGameId) +
                  QStringLiteral(" and b.Sport=") + enroll;
    if (SessionScope::ListsOwnUnitPeopleOnly(DM->Login.userflag))
        sql += QStringLiteral(" and b.Unit=") + unit;
    // Second half: the judges entered in the game, with their state worked out from the entry. It
    // is tied to the game by JudgeGameID and not to the staff record's sport, so a judge
    // registered under another sport is still listed.
    sql += QStringLiteral(" union select ") + judgeListTypeRegistered + columns +
           EntryGenderColumn(QStringLiteral("b.Gender")) +
           QStringLiteral(
               " from Entry_Game_Judge a left outer join Info_Staff b on a.OrgID=b.OrgID and a.StaffID=b.StaffID"
               " left outer join Info_Judge_Duty c on a.OrgID=c.OrgID and a.SportEnroll=c.SportEnroll and "
               "a.DutyID=c.DutyID"
               " left outer join Info_Judge_Sports f on a.OrgID=f.OrgID and a.StaffID=f.StaffID and "
               "a.SportEnroll=f.Sport") +
           QStringLiteral(" where a.OrgID=") + judgeListOrg() +
           QStringLiteral(" and a.Status in (2,4,5,6,9) and a.JudgeGameID=") + QString::number(JudgeGameId) +
           QStringLiteral(" and b.StaffType=27");
    if (SessionScope::ListsOwnUnitPeopleOnly(DM->Login.userflag))
        sql += QStringLiteral(" and Unit=") + unit;
    // A union takes a single order by, placed after the last half, and it sorts the combined rows.
    // Judges with and without a recommendation are thus mixed by sport, unit and name.
    sql += QStringLiteral(" order by f.Sport,Unit,Name");
    ShowEntryTableReport({sql, judgeListFieldsB, judgeListTitles, judgeListWidthsW80, QString(),
                          CurGameName + QStringLiteral("注册裁判员名单"),
                          unitOnly ? EntryUnitSubtitle() + QLatin1Char(' ') : judgeListSportSubtitle(CurSportName), 1,
                          40});
}

// Runs the same query as mListJudgesClick. What differs is the title, the subtitle, which names
// the sport for every role, and the guard, which asks for a selected sport.
void TFrmEntry::mListJudgesPublicClick()
{
    if (CurSportId.isEmpty())
        return;
    // A unit's user gets its own unit's part of the public list: the list
    // carries identity numbers and telephones.
    ShowEntryTableReport({judgeListRecommendedSql(JudgeGameId, SessionScope::ListsOwnUnitPeopleOnly(DM->Login.userflag)),
                          judgeListFieldsA, judgeListTitles,
                          judgeListWidthsW100, QString(), CurGameName + QStringLiteral("推荐裁判公示名单"),
                          judgeListSportSubtitle(CurSportName), 1, 32});
}

// Widens the public list from one officiating game to all those that share its source game. It
// first reads FromGameID, then the source game's name for the title, then whether the user is tied
// to certain sports, and builds the list from these three answers.
void TFrmEntry::mListJudgesPublic_GameClick()
{
    if (JudgeGameId <= 0)
        return;
    const QString org = judgeListOrg();
    const QString judgeGame = QString::number(JudgeGameId);
    const JsonValue* judgeGames =
        DM->QuerySql(QStringLiteral("OrgID;JudgeGameID;FromGameID"),
                     QStringLiteral("select * from Info_Games_Judge a where a.OrgID=") + org +
                         QStringLiteral(" and a.JudgeGameID=") + judgeGame);
    if (!judgeGames || judgeGames->size() == 0)
        return;
    int fromGame = TDM::ArrayInt(judgeGames, 0, QStringLiteral("FromGameID"));
    QString name = CurGameName;
    // A source game that cannot be read sets fromGame back to 0. The list then covers only the
    // current officiating game and keeps CurGameName, so title and rows stay in step.
    if (fromGame >= 1) {
        const JsonValue* games = DM->QuerySql(QStringLiteral("OrgID;GameID;GameName"),
                                              QStringLiteral("select * from Info_Games a where a.OrgID=") + org +
                                                  QStringLiteral(" and GameID=") + QString::number(fromGame));
        if (games && games->size() > 0)
            name = TDM::ArrayText(games, 0, QStringLiteral("GameName"));
        else
            fromGame = 0;
    }
    // Starts at "from" because it is used twice: behind a Count(*) here and behind "select
    // distinct SportName" in the final filter. Both see the same rows, so the restriction is never
    // applied with an empty sport list that the count would have ruled out. The entry '全部项目' is
    // left out as it names no single sport.
    const QString ownSports = QStringLiteral(" from Info_Staff_Sports where OrgID=") + org +
                              QStringLiteral(" and StaffID=") + TInterfaceFunc::QuotedSql(DM->Login.staffid) +
                              QStringLiteral(" and SportName<>'全部项目'");
    bool ownSportsOnly = false;
    // Only users with userpower up to 8 can be narrowed, and only if they have at least one named
    // sport. A user whose single row is '全部项目' counts 0 and gets every sport; one with two named
    // sports gets those two.
    if (DM->Login.userpower <= 8) {
        const JsonValue* counts =
            DM->QuerySql(QStringLiteral("Counts"), QStringLiteral("select Count(*) as Counts") + ownSports);
        ownSportsOnly = counts && counts->size() > 0 && TDM::ArrayInt(counts, 0, QStringLiteral("Counts")) > 0;
    }

    // The extra join gives access to FromGameID and SportEnroll of the officiating game. With
    // fromGame 5 the filter is h.FromGameID=5 and takes in each officiating game of game 5; below
    // 1 it is the single JudgeGameID.
    QString sql = judgeListRecommendedFrom(QStringLiteral("f.Sport"), judgeListTypeRecommended) +
                  QStringLiteral(" left outer join Info_Games_Judge h on a.OrgID=h.OrgID and "
                                 "a.JudgeGameID=h.JudgeGameID") +
                  QStringLiteral(" where a.OrgID=") + org + QStringLiteral(" and a.Status in (2,4,5,6,9)") +
                  (fromGame < 1 ? QStringLiteral(" and a.JudgeGameID=") + judgeGame
                                : QStringLiteral(" and h.FromGameID=") + QString::number(fromGame)) +
                  QStringLiteral(" and b.StaffType=27");
    if (ownSportsOnly)
        sql += QStringLiteral(" and h.SportEnroll in (select distinct SportName") + ownSports + QLatin1Char(')');
    if (SessionScope::ListsOwnUnitPeopleOnly(DM->Login.userflag))
        sql += QStringLiteral(" and b.Unit=") + TInterfaceFunc::QuotedSql(DM->Login.unit);
    sql += QStringLiteral(" order by f.Sport,b.Unit,b.Name");
    ShowEntryTableReport({sql, judgeListFieldsA, judgeListTitles, judgeListWidthsW100, QStringLiteral("Sport"),
                          name + QStringLiteral("推荐裁判公示名单"),
                          fromGame < 0 ? judgeListSportSubtitle(CurSportName) : QString(), 1, 32});
}

void TFrmEntry::mSheet_SumEventClick()
{
    const EntryTablesOfDataSet tables = EntryTablesForDataSet(EntryDataSet);
    // Count(*) counts entries, so an athlete in two events counts once in each, whereas the teams
    // are counted distinct: 5 entries from 2 teams give 5 and 2. No condition here needs the
    // unit's type, so the joins leave out Info_Unit.
    const QString sql =
        QStringLiteral("select h.SportName,c.EventName,Count(*) as Athlete_Counts,Count(distinct a.DelegationID) as "
                       "Delegation_Counts ") +
        crossTableGenderSums + crossTableBucketSums + crossTableJoins(tables, false) +
        crossTableCommonFilter(CurGameId) + EntryUnitFilterForRole() +
        QStringLiteral(" group by h.SportName, c.EventName ") + QStringLiteral(" order by h.SportName ,c.EventName  ");
    ShowEntryTableReport(
        {sql,
         QStringLiteral("SportName;EventName;Delegation_Counts;Athlete_Counts;Male_Counts;Female_Counts;Group1_Counts;"
                        "Group2_Counts;Group3_Counts;Group4_Counts"),
         QStringLiteral("比赛大项;比赛小项;参赛队数;参赛人数;男子人数;女子人数;甲组人数;乙组人数;丙组人数;丁组人数"),
         QStringLiteral("90KC;120C;50C;50C;50C;50C;50C;50C;50C;50C"), QString(),
         CurGameName + QStringLiteral("各小项报名统计表"), EntryUnitSubtitleForRole(), 0, 40});
}

void TFrmEntry::mSheet_SumDelegationClick()
{
    const EntryTablesOfDataSet tables = EntryTablesForDataSet(EntryDataSet);
    // Grouping by the team's name gives one row per team and event, and two teams with the same
    // DelegationEnroll share a row. ShowOrder is not grouped, so it has to be an aggregate; min
    // supplies the value that sorts the teams within an event.
    const QString sql =
        QStringLiteral(" select 1 as OrderType,h.SportName,c.EventName ,e.DelegationEnroll as "
                       "DelegationEnroll,min(e.ShowOrder) as ShowOrder,Count(*) as Athlete_Counts,Count(distinct "
                       "a.DelegationID) as Delegation_Counts ") +
        crossTableGenderSums + crossTableBucketSums + crossTableJoins(tables, false) +
        crossTableCommonFilter(CurGameId) + EntryUnitFilterForRole() +
        QStringLiteral(" group by h.SportName, c.EventName, e.DelegationEnroll ") +
        QStringLiteral(" order by SportName ,EventName,OrderType,ShowOrder,DelegationEnroll  ");
    ShowEntryTableReport(
        {sql,
         QStringLiteral("SportName;EventName;DelegationEnroll;Athlete_Counts;Male_Counts;Female_Counts;Group1_Counts;"
                        "Group2_Counts;Group3_Counts;Group4_Counts"),
         QStringLiteral("比赛大项;比赛小项;参赛队伍;参赛人数;男子人数;女子人数;甲组人数;乙组人数;丙组人数;丁组人数"),
         QStringLiteral("80QKC;90QKC;100C;50C;50C;50C;50C;50C;50C;50C"), QString(),
         CurGameName + QStringLiteral("各小项报名统计表（队伍统计）"), EntryUnitSubtitleForRole(), 0, 40});
}

void TFrmEntry::mSheet_SumGeneralClick()
{
    const EntryTablesOfDataSet tables = EntryTablesForDataSet(EntryDataSet);
    CrossTableTeams teams;
    if (!crossTableReadTeams(tables, CurGameId, teams))
        return;
    // The f.Type condition repeats the one in crossTableReadTeams. Without it, an event entered
    // only by teams of other types would still form a row, with 0 in every column. The role's unit
    // filter narrows the counted entries but not the columns, which were read without it.
    const QString sql = QStringLiteral(" select 0 as OrderType,h.SportName,c.EventName,'汇总' as GroupName ") +
                        teams.SumTerms + crossTableJoins(tables, true) + crossTableCommonFilter(CurGameId) +
                        QStringLiteral(" and isnull(f.Type,9)=0 ") + EntryUnitFilterForRole() +
                        QStringLiteral(" group by h.SportName, c.EventName ") +
                        QStringLiteral(" order by SportName ,EventName  ");
    ShowEntryTableReport({sql, QStringLiteral("SportName;EventName") + teams.Fields,
                          QStringLiteral("比赛大项;比赛小项") + teams.Titles, QStringLiteral("80KC;90KC") + teams.Widths,
                          QString(), CurGameName + QStringLiteral("各小项报名统计表（队伍综合汇总）"),
                          EntryUnitSubtitleForRole(), 1, 40});
}

void TFrmEntry::mSheet_SumGroupClick()
{
    const EntryTablesOfDataSet tables = EntryTablesForDataSet(EntryDataSet);
    CrossTableTeams teams;
    if (!crossTableReadTeams(tables, CurGameId, teams))
        return;
    // One select per bucket, numbered from 1 through OrderType, so that an event's rows come out
    // in the order of crossTableBuckets. An entry in 'E组' passes the second filter and counts in
    // the row '乙组' with OrderType 2. A bucket without entries in an event yields no row for it.
    QStringList parts;
    int order = 1;
    for (const CrossTableBucket& bucket : crossTableBuckets) {
        // arg applies to this first literal only, before the sums and the filter are appended.
        // Team ids and the '%' signs of the like patterns are therefore never taken for place
        // markers.
        parts << QStringLiteral(" select %1 as OrderType,h.SportName,c.EventName,'%2' as GroupName ")
                         .arg(QString::number(order++), QString::fromUtf8(bucket.Name)) +
                     teams.SumTerms + crossTableJoins(tables, true) + crossTableCommonFilter(CurGameId) +
                     QStringLiteral(" and isnull(f.Type,9)=0 ") + QString::fromUtf8(bucket.Filter) +
                     EntryUnitFilterForRole() + QStringLiteral(" group by h.SportName, c.EventName  ");
    }
    // OrderType differs between the selects, so the union, which removes duplicates, cannot merge
    // the rows of two buckets with equal counts. The sort uses the output names without a table
    // alias, since it works on the combined result.
    const QString sql = parts.join(QStringLiteral(" union ")) +
                        QStringLiteral(" order by SportName ,EventName,OrderType,GroupName  ");
    ShowEntryTableReport({sql, QStringLiteral("SportName;EventName;GroupName") + teams.Fields,
                          QStringLiteral("比赛大项;比赛小项;参赛组别") + teams.Titles,
                          QStringLiteral("80QKC;90QKC;60C") + teams.Widths, QString(),
                          CurGameName + QStringLiteral("各小项报名统计表（队伍组别综合）"), EntryUnitSubtitleForRole(), 1,
                          40});
}
