// The entry form of one sport, or of one age group of it: the game and the
// user's scope, the column sets, the bib numbers, the event columns and the
// titled table that the athlete rows fill.
#include "GameListContext.h"
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "SessionScope.h"
#include "RVEFrame.h"
#include "Tabulon_Text.h"

#include <QApplication>

namespace {

// Servers store an athlete's sex as "男"/"女" or as "M"/"F"; both read as a word.
QString EntryFormGenderWord(const QString& gender)
{
    // Trimmed before the test, and the letters match in either case, so " f" reads as 女子. A stored
    // "男" falls through to the last line and gets its second character there.
    const QString g = gender.trimmed();
    if (g.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("男子");
    if (g.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("女子");
    return g + QStringLiteral("子");
}

// What the set-up computes and the athlete rows read.
struct EntryFormState {
    QString OrgId, SportId, StaffId;
    int GameId = 0, DataMode = 0;
    bool AppendPage = false, WithStaff = false;
    EntryTableSet Tables;
    // At most one of the two is filled from the group key. With both empty the form covers the
    // whole sport.
    QString ChosenGroupID, ChosenGroupName;
    // True when no group was chosen: the rows then mix groups, so the age group with its gender
    // word takes the place of the sex column.
    bool AgeGroupColumns = false;
    QString GameName, NonLocalLabel;
    // EntrySourceType must be above 0 for a school user to be held to the school's delegation.
    int GameType = 0, GameClass = 0, EntrySourceType = 0;
    bool SchoolGradeGame = false, CountyScoreGame = false, TraditionalSchoolGame = false;
    // The school sets have no county column: the county cell goes with the
    // header's column, not with the game's flag alone.
    bool CountyColumn = false;
    // Only a starting value; the staff row and the session role replace it before it is used.
    int UserStaffType = 22;
    // True ties the form to the delegations entered under ScopeDelegationEnroll. It is also needed
    // for the staff block and the contacts, which appear only if WithStaff is set too.
    bool SingleDelegationScope = false;
    QString ScopeDelegationEnroll, UserSchoolID, UserUnitDeclare;
    // Number of distinct event names. It decides whether the registration number fits and which
    // line and table styles are used.
    int EventCount = 0;
    bool RegNoColumn = true, DelegationColumn = true;
    // The group values come from the first row of the settings query, not from the key that was
    // passed in.
    QString GroupGender, RowGroupID, RowGroupName, NonQuotaLabel;
    bool EquestrianSport = false, JudoSport = false;
    // Each flag adds a header in BuildEntryForm and a cell in entryFormFixedCells. The two places
    // must change together, or the cells slide under the wrong headers.
    bool NeedSchoolGrade = false, NeedShirtNo = false, NeedBallCapNo = false, NeedPosition = false,
         NeedLeftRight = false, NeedHitNo = false, NeedGoalKeeper = false, NeedGrip = false, NeedRank = false,
         NeedResult = false, NeedWeightAgain = false, NeedBibID = false;
    // Two parallel lists: EventNames is fixed once the headers are made, and EventCells holds the
    // texts of the athlete being collected.
    QStringList EventNames, EventCells;
};

QString entryFormQ(const QString& text)
{
    // The result brings its own quotes, which is why the SQL templates place it bare after the
    // equals sign.
    return TInterfaceFunc::QuotedSql(text);
}

// A count read strictly: no row or no number stops the build.
int entryFormCount(TRVE_Frame& frame, const QString& sql)
{
    // The query must name its column Counts. The calls in BuildEntryForm come before its try
    // block, so a stop thrown here leaves that method and reaches its caller.
    const JsonValue* rows = frame.OpenSqlRows(QStringLiteral("Counts"), sql);
    if (!rows || rows->size() == 0)
        throw ReportBuildStop{QStringLiteral("Counts")};
    return StrictRowInt(frame, rows, 0, QStringLiteral("Counts"));
}

int entryFormTextInt(const TRVE_Frame& frame, const JsonValue* rows, const QString& field)
{
    // Reads the first row only; callers make sure beforehand that there is one.
    return StrictRowInt(frame, rows, 0, field);
}

// The groups of the form's sport that carry the chosen group name.
QString entryFormGroupsByName(const EntryFormState& s)
{
    // A name can belong to several groups, for example one for men and one for women, so the
    // result is a subselect for use after "in". It uses no alias and cannot clash with those of
    // the query around it.
    return QStringLiteral("select GroupID from Info_Game_Sport_Groups where OrgID=%1 and GameID=%2 and SportID=%3 "
                          "and GroupName=%4")
        .arg(entryFormQ(s.OrgId), QString::number(s.GameId), entryFormQ(s.SportId),
             entryFormQ(s.ChosenGroupName.trimmed()));
}

// The user's athletes by the coach link of the given relation.
QString entryFormLinkedAthletes(const EntryFormState& s, int relation)
{
    // The query around it must call the table that holds AthleteID a. There is no leading "and",
    // so the caller adds it. Links that are no longer in duty are left out.
    return QStringLiteral(" a.AthleteID in (select AthleteID from Info_Athlete_Staff where OrgID=%1 and StaffID=%2 "
                          "and IsInDuty<>0 and RelationType=%3) ")
        .arg(entryFormQ(s.OrgId), entryFormQ(s.StaffId), QString::number(relation));
}

QString entryFormSchoolOrEnroll(const EntryFormState& s)
{
    // Needs the athlete info as b and the delegations as e. The outer brackets keep the "or"
    // together once the caller puts "and" in front.
    return QStringLiteral(" (b.SchoolID=%1 or e.DelegationEnroll=%2) ")
        .arg(entryFormQ(s.UserSchoolID), entryFormQ(s.ScopeDelegationEnroll.trimmed()));
}

QString entryFormEnrollEquals(const EntryFormState& s)
{
    // Needs the delegations under the alias e.
    return QStringLiteral(" e.DelegationEnroll=%1 ").arg(entryFormQ(s.ScopeDelegationEnroll.trimmed()));
}

// Two lists split by semicolons, with one spec entry for each header. Both must keep the same
// length.
struct EntryFormColumnSet {
    const char* headers;
    const char* spec;
};

// By age group or gender, school / county / plain, with the delegation
// column and the registration number.
EntryFormColumnSet entryFormBaseColumns(bool ageGroup, bool school, bool county, bool delegation, bool regNo)
{
    // entryFormFixedCells writes its cells in this column order, so a column moved here has to
    // move there as well. School is tested before county, so a game with both gets the school
    // columns.
    if (ageGroup) {
        // The school sets have no registration number, whatever regNo says; the caller clears its
        // own flag for such games so that no cell is written for it.
        if (school)
            return delegation ? EntryFormColumnSet{"队伍;姓名;就读学校;年龄组别;参赛\r年龄", "60C;60C;120C;72C;60C"}
                              : EntryFormColumnSet{"姓名;就读学校;年龄组别;参赛\r年龄", "60C;140C;72C;60C"};
        if (county) {
            if (regNo)
                return delegation ? EntryFormColumnSet{"队伍;姓名;注册号;年龄组别;参赛\r年龄;所属\r县区",
                                                       "60C;60C;90C;72C;60C;50C"}
                                  : EntryFormColumnSet{"姓名;注册号;年龄组别;参赛\r年龄;所属\r县区", "60C;100C;72C;60C;60C"};
            return delegation ? EntryFormColumnSet{"队伍;姓名;年龄组别;参赛\r年龄;所属\r县区", "60C;60C;72C;60C;50C"}
                              : EntryFormColumnSet{"姓名;年龄组别;参赛\r年龄;所属\r县区", "60C;72C;60C;60C"};
        }
        if (regNo)
            return delegation ? EntryFormColumnSet{"队伍;姓名;注册号;年龄组别;参赛\r年龄", "60C;60C;110C;72C;60C"}
                              : EntryFormColumnSet{"姓名;注册号;年龄组别;参赛\r年龄", "60C;120C;72C;60C"};
        return delegation ? EntryFormColumnSet{"队伍;姓名;年龄组别;参赛\r年龄", "60C;60C;72C;60C"}
                          : EntryFormColumnSet{"姓名;年龄组别;参赛\r年龄", "60C;72C;60C"};
    }
    // With one group chosen, the sex takes the place of the age group column; the rest follows the
    // same pattern as above.
    if (school)
        return delegation ? EntryFormColumnSet{"队伍;姓名;就读学校;性别;参赛\r年龄", "72C;60C;116C;40C;60C"}
                          : EntryFormColumnSet{"姓名;就读学校;性别;参赛\r年龄", "60C;140C;40C;60C"};
    if (county) {
        if (regNo)
            return delegation ? EntryFormColumnSet{"队伍;姓名;注册号;性别;参赛\r年龄;所属\r县区", "72C;60C;90C;40C;60C;50C"}
                              : EntryFormColumnSet{"姓名;注册号;性别;参赛\r年龄;所属\r县区", "60C;100C;40C;60C;60C"};
        return delegation ? EntryFormColumnSet{"队伍;姓名;性别;参赛\r年龄;所属\r县区", "72C;60C;40C;60C;50C"}
                          : EntryFormColumnSet{"姓名;性别;参赛\r年龄;所属\r县区", "60C;40C;60C;60C"};
    }
    if (regNo)
        return delegation ? EntryFormColumnSet{"队伍;姓名;注册号;性别;参赛\r年龄", "72C;60C;106C;40C;60C"}
                          : EntryFormColumnSet{"姓名;注册号;性别;参赛\r年龄", "60C;120C;40C;60C"};
    return delegation ? EntryFormColumnSet{"队伍;姓名;性别;参赛\r年龄", "72C;60C;40C;60C"}
                      : EntryFormColumnSet{"姓名;性别;参赛\r年龄", "60C;40C;60C"};
}

// Restores the default cursor on every way out of the guarded half.
struct EntryFormWaitCursor {
    // Qt keeps override cursors on a stack, so every set needs its own restore. The destructor
    // does it even when an exception passes through.
    EntryFormWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~EntryFormWaitCursor() { QApplication::restoreOverrideCursor(); }
};

QString EntryFormGroupFilter(const EntryFormState& s, const QString& groupIdColumn)
{
    // The name is tested before the id, and neither gives an empty text, which means the whole
    // sport. The result starts with "and", so it must follow a where clause.
    if (!s.ChosenGroupName.trimmed().isEmpty())
        return QStringLiteral(" and %1 in (%2) ").arg(groupIdColumn, entryFormGroupsByName(s));
    if (!s.ChosenGroupID.isEmpty())
        return QStringLiteral(" and %1=%2 ").arg(groupIdColumn, entryFormQ(s.ChosenGroupID));
    return QString();
}

QString EntryFormScopeFilter(const EntryFormState& s)
{
    // The single delegation is tested first and overrides the coach link below. The clauses need
    // the aliases a, b and e, so a query that takes this filter has to join the entries, the
    // athlete info and the delegations.
    if (s.SingleDelegationScope) {
        if (SessionScope::ScopedBySchool(s.UserStaffType))
            return QStringLiteral(" and ") + entryFormSchoolOrEnroll(s);
        return QStringLiteral(" and ") + entryFormEnrollEquals(s);
    }
    // The role number doubles as the relation type of the coach link, so a 23 sees the athletes
    // linked to him as 23 and a 29 those linked as 29.
    if (s.UserStaffType == 23 || s.UserStaffType == 29)
        return QStringLiteral(" and ") + entryFormLinkedAthletes(s, s.UserStaffType);
    if (SessionScope::ScopedBySchool(s.UserStaffType))
        return QStringLiteral(" and ") + entryFormSchoolOrEnroll(s);
    // A role without a rule gets no limit and sees every delegation.
    return QString();
}

// Declared ahead because BuildEntryForm calls it while its body stands further down. Both unnamed
// blocks are one namespace within this source.
bool entryFormWriteRows(TReportForm& window, EntryFormState& s);

}  // namespace

// First settles whose entries may be shown, then counts them to choose the columns, starts the
// document, writes the staff and headers, and leaves the rows to entryFormWriteRows. Returns false
// when the game, the staff row, the entries or the groups are missing. A stop in the middle of
// writing still returns true, because a document with the part written so far exists.
bool TReportForm::BuildEntryForm(const QString& orgId, int gameId, const QString& sportId, const QString& groupKey,
                                 const QString& noticeText, int dataMode, bool appendPage, bool withStaff,
                                 bool caretToTop)
{
    TRVE_Frame& f = *myRVE;
    EntryFormState s;
    s.OrgId = orgId;
    s.GameId = gameId;
    s.SportId = sportId;
    s.DataMode = dataMode;
    s.AppendPage = appendPage;
    s.WithStaff = withStaff;
    s.StaffId = f.SessionStaffId;

    // Tables of the data set.
    s.Tables = SelectEntryTableSet(dataMode);
    // Mode 8 swaps the staff table after the set was chosen; both the staff block and the contacts
    // read it from here.
    if (dataMode == 8)
        s.Tables.Staff = QStringLiteral("Entry_Game_Staff_Test");

    // Group key.
    const qsizetype bar = groupKey.indexOf(QLatin1Char('|'));
    // "|U12" gives the group name U12, cut to 30 characters; a key without a bar is taken as a
    // group id; an empty key leaves both fields empty.
    if (bar >= 0)
        s.ChosenGroupName = groupKey.mid(bar + 1).left(30);
    else
        s.ChosenGroupID = groupKey.trimmed();
    s.AgeGroupColumns = s.ChosenGroupID.trimmed().isEmpty() && s.ChosenGroupName.trimmed().isEmpty();

    // Game.
    const JsonValue* game = f.OpenSqlRows(
        QStringLiteral("GameName;EntrySourceType;GameType;NonLocal_Title;GameClass;GameUnit;NeedSchoolGrade;"
                       "NeedCountyScore"),
        QStringLiteral("select a.GameName,a.EntrySourceType,a.GameType,b.NonLocal_Title,a.GameClass,a.GameUnit,"
                       "a.NeedSchoolGrade,a.NeedCountyScore from Info_Games a inner join Info_Org b on a.OrgID=b.OrgID "
                       "where a.OrgID=%1 and a.GameID=%2")
            .arg(entryFormQ(orgId), QString::number(gameId)));
    // The query joins the organisation by an inner join, so a game without its organisation row
    // ends here too.
    if (!game || game->size() == 0)
        return false;
    s.CountyScoreGame = f.RowHasValue(game, 0, QStringLiteral("NeedCountyScore"));
    s.GameType = entryFormTextInt(f, game, QStringLiteral("GameType"));
    s.GameName = f.RowText(game, 0, QStringLiteral("GameName"));
    s.GameClass = entryFormTextInt(f, game, QStringLiteral("GameClass"));
    // Either game type 30 or a name that holds both words anywhere counts as this kind. It changes
    // the scope of role 23 and the source of the registration number.
    s.TraditionalSchoolGame =
        s.GameType == 30 || (s.GameName.contains(QStringLiteral("传统")) && s.GameName.contains(QStringLiteral("校")));
    const QString nonLocalTitle = f.RowText(game, 0, QStringLiteral("NonLocal_Title"));
    // Used in the notes under the table to explain the * behind a name; a blank title falls back
    // to the standard wording.
    s.NonLocalLabel = nonLocalTitle.trimmed().isEmpty() ? QStringLiteral("外地户籍") : nonLocalTitle;
    s.EntrySourceType = entryFormTextInt(f, game, QStringLiteral("EntrySourceType"));
    // The game's own flag, which selects the school columns. The sport's field of the same name,
    // read further down, only adds the school grade column.
    s.SchoolGradeGame = f.RowHasValue(game, 0, QStringLiteral("NeedSchoolGrade"));

    // The user's scope. A user without a staff id is refused like one
    // without a staff row: the form would otherwise show every delegation.
    s.SingleDelegationScope = true;
    if (s.StaffId.trimmed().isEmpty())
        return false;
    {
        const JsonValue* user = f.OpenSqlRows(
            QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit;SchoolName;UnitDeclare"),
            QStringLiteral("select a.Name,a.OrgSchoolID,a.StaffType,a.OrgUserPower,a.StaffType,a.Unit,b.SchoolName,"
                           "a.UnitDeclare from Info_Staff a left outer join School..Info_School b on "
                           "a.OrgSchoolID=b.SchoolID where a.OrgID=%1 and a.StaffID=%2")
                .arg(entryFormQ(orgId), entryFormQ(s.StaffId)));
        // Without a staff row there is no role to limit the form by, so nothing is written.
        if (!user || user->size() == 0)
            return false;
        s.UserStaffType = entryFormTextInt(f, user, QStringLiteral("StaffType"));
        s.UserSchoolID = f.RowText(user, 0, QStringLiteral("OrgSchoolID"));
        QString unit = f.RowText(user, 0, QStringLiteral("Unit"));
        // The role is copied to t only after this call, so the tests below go by what it leaves in
        // UserStaffType.
        ApplySessionRole(s.UserStaffType, unit);
        const QString schoolName = f.RowText(user, 0, QStringLiteral("SchoolName"));
        const QString unitDeclare = f.RowText(user, 0, QStringLiteral("UnitDeclare"));
        const int t = s.UserStaffType;
        // A school user is held to the school only if the game's entry source is above 0 and the
        // school has a name; otherwise no single delegation is set for him.
        const bool schoolScope = SessionScope::ScopedBySchool(t) && s.EntrySourceType > 0 && !schoolName.trimmed().isEmpty();
        bool on = false;
        QString name;
        // In a game of class 1, role 34 is matched by the declaring unit and 24 by the unit. In
        // other classes every unit role goes by the unit. The empty branches for modes 8 and 9 are
        // there on purpose: they keep a role from switching the single scope on.
        if (s.GameClass == 1) {
            if (dataMode == 8 || dataMode == 9) {
            } else if (t == 34) {
                on = true, name = unitDeclare;
            } else if (t == 24) {
                on = true, name = unit;
            } else if (schoolScope) {
                on = true, name = schoolName;
            }
        } else {
            // Set apart from the scope name: it later narrows the rows to the athletes of this
            // declaring unit within the delegation.
            if (SessionScope::ScopedByUnit(t))
                s.UserUnitDeclare = unitDeclare;
            if (dataMode == 8 || dataMode == 9) {
            } else if (SessionScope::ScopedByUnit(t)) {
                on = true, name = unit;
            } else if (schoolScope) {
                on = true, name = schoolName;
            }
        }
        // Replaces the true set before the query, which held only until the role was known.
        s.SingleDelegationScope = on;
        s.ScopeDelegationEnroll = on ? name : QString();
    }
    // In such games the delegation is found through the coach's own athletes: no link means no
    // form, one delegation becomes the single scope with its staff block, and several fall back to
    // the filter by linked athletes.
    if (s.UserStaffType == 23 && s.TraditionalSchoolGame) {
        const JsonValue* links = f.OpenSqlRows(
            QStringLiteral("DelegationEnroll"),
            QStringLiteral("select distinct e.DelegationEnroll from %1 a inner join Info_Game_Delegations e on "
                           "a.OrgID=e.OrgID and a.GameID=e.GameID and a.DelegationID=e.DelegationID where a.OrgID=%2 "
                           "and a.GameID=%3 and a.SportID=%4")
                    .arg(s.Tables.EventAthletes, entryFormQ(orgId), QString::number(gameId), entryFormQ(sportId))
                + EntryFormGroupFilter(s, QStringLiteral("a.GroupID")) + QStringLiteral(" and ")
                + entryFormLinkedAthletes(s, 23));
        if (!links || links->size() == 0)
            return false;
        s.SingleDelegationScope = links->size() == 1;
        s.ScopeDelegationEnroll =
            links->size() == 1 ? f.RowText(links, 0, QStringLiteral("DelegationEnroll")) : QString();
    } else if (s.UserStaffType == 23 || s.UserStaffType == 29) {
        // Cleared whatever was found above, so that EntryFormScopeFilter reaches its branch for
        // linked athletes.
        s.SingleDelegationScope = false;
        s.ScopeDelegationEnroll.clear();
    }

    // Shared by the queries below, each of which gives the alias a to its main table. Further
    // conditions are added behind it with "and".
    const QString sportWhere = QStringLiteral(" where a.OrgID=%1 and a.GameID=%2 and a.SportID=%3 ")
                                   .arg(entryFormQ(orgId), QString::number(gameId), entryFormQ(sportId));
    const QString noData = s.GameName + QStringLiteral("报名表");

    // Entries of the form's scope.
    const int entries = entryFormCount(
        f, QStringLiteral("select Count(*) as Counts from %1 a left outer join %2 b on a.OrgID=b.OrgID and "
                          "a.GameID=b.GameID and a.AthleteID=b.AthleteID and a.SportID=b.SportID left outer join "
                          "Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                          "a.DelegationID=e.DelegationID")
                   .arg(s.Tables.EventAthletes, s.Tables.AthleteInfo)
               + sportWhere + EntryFormGroupFilter(s, QStringLiteral("a.GroupID")) + EntryFormScopeFilter(s));
    // An appended form adds nothing for an empty group, so the pages before it stay as they are; a
    // first form leaves a message page. The false tells the caller that its notice has not been
    // printed yet.
    if (entries == 0) {
        if (!appendPage)
            NewTextPaperPage(noData, QStringLiteral("没有报名数据！"));
        return false;
    }

    // Counts that shape the columns.
    const int genderCount = entryFormCount(
        f, QStringLiteral("select Count(distinct a.Gender) as Counts from Info_Game_Sport_Groups a") + sportWhere);
    const bool unitRole = SessionScope::ScopedByUnit(s.UserStaffType);
    const bool noGroup = s.ChosenGroupID.isEmpty() && s.ChosenGroupName.trimmed().isEmpty();
    // Limits the events to groups in which the user's delegation has entries, so a unit does not
    // get columns for groups it never entered. Inside the brackets a is the entry table, outside
    // it is the event table.
    const QString scopeGroups =
        QStringLiteral(" and a.GroupID in (select distinct a.GroupID from %1 a inner join Info_Game_Delegations e on "
                       "a.OrgID=e.OrgID and a.GameID=e.GameID and a.DelegationID=e.DelegationID where a.OrgID=%2 and "
                       "a.GameID=%3 and a.SportID=%4 and e.DelegationEnroll=%5) ")
            .arg(s.Tables.EventEntries, entryFormQ(orgId), QString::number(gameId), entryFormQ(sportId),
                 entryFormQ(s.ScopeDelegationEnroll.trimmed()));
    QString eventScope = EntryFormGroupFilter(s, QStringLiteral("a.GroupID"));
    if (noGroup && unitRole)
        eventScope += scopeGroups;
    // Events kept only for results get no column. The conditions here must match those of the
    // event query further down, or the count no longer fits the columns.
    eventScope += QStringLiteral(" and a.OnlyResultFlag=0 ");
    s.EventCount = entryFormCount(
        f, QStringLiteral("select Count(distinct a.EventName) as Counts from Info_Game_Sport_Events a") + sportWhere
               + eventScope);
    // The registration number gives way when events need the width: with 11 events it stays in a
    // plain game but goes when the county column is wanted as well; from 13 on it goes in both.
    s.RegNoColumn = !((s.CountyScoreGame && s.EventCount > 10) || s.EventCount > 12);
    if (s.SingleDelegationScope) {
        // Several delegations can share one enroll name. Only then does the single scope need a
        // column to tell them apart.
        const int delegations = entryFormCount(
            f, QStringLiteral("select Count(distinct a.DelegationID) as Counts from %1 a inner join "
                              "Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                              "a.DelegationID=e.DelegationID")
                       .arg(s.Tables.EventAthletes)
                   + sportWhere + EntryFormGroupFilter(s, QStringLiteral("a.GroupID")) + QStringLiteral(" and ")
                   + entryFormEnrollEquals(s));
        s.DelegationColumn = delegations > 1;
    } else {
        s.DelegationColumn = true;
    }

    // Base columns.
    if (s.SchoolGradeGame)
        s.RegNoColumn = false;
    // School before county, as in entryFormBaseColumns, so the header and the county cell follow
    // the same choice.
    s.CountyColumn = s.CountyScoreGame && !s.SchoolGradeGame;
    const EntryFormColumnSet base = entryFormBaseColumns(s.AgeGroupColumns, s.SchoolGradeGame, s.CountyColumn,
                                                         s.DelegationColumn, s.RegNoColumn);
    // Both lists grow from here, first by the extra columns and then by one column per event.
    QString headerList = QString::fromUtf8(base.headers);
    QString specList = QString::fromUtf8(base.spec);

    // The sport's group settings.
    QString groupSql = QStringLiteral(
        "select a.GroupID,a.Gender,a.GroupName,b.GameName,c.SportName,c.SportEnroll,c.NeedSchoolGrade,a.NeedShirtNo,"
        "a.NeedBallCapNo,a.NeedPosition,a.NeedLeftRight,a.NeedHitNo,a.NeedGoalKeeper,a.NeedGrip,a.NeedRank,"
        "c.NeedResult,a.NeedWeightAgain,c.NeedBibID,c.NonQuotaLimited,c.NonQuotaTitle,"
        "case when a.EntryStartDate<=convert(varchar(10),getdate(),23) and "
        "a.EntryEndDate>=convert(varchar(10),getdate(),23) then 1 else 0 end as InEntry,"
        "case when ltrim(rtrim(isnull(a.EntryStartDate,'')))<>'' and ltrim(rtrim(isnull(a.EntryEndDate,'')))<>'' "
        "and a.EntryStartDate<convert(varchar(10),getdate(),23) and a.EntryEndDate<convert(varchar(10),getdate(),23) "
        "then 1 else 0 end as AfterEntry "
        "from Info_Game_Sport_Groups a inner join Info_Games b on a.OrgID=b.OrgID and a.GameID=b.GameID "
        "inner join Info_Game_Sports c on a.OrgID=c.OrgID and a.GameID=c.GameID and a.SportID=c.SportID");
    // The query above writes the server's current day as year-month-day, so comparing the texts
    // compares the dates.
    groupSql += sportWhere;
    if (!s.ChosenGroupName.trimmed().isEmpty())
        groupSql += QStringLiteral(" and a.GroupName=%1 ").arg(entryFormQ(s.ChosenGroupName.trimmed()));
    else if (!s.ChosenGroupID.isEmpty())
        groupSql += QStringLiteral(" and a.GroupID=%1 ").arg(entryFormQ(s.ChosenGroupID));
    const JsonValue* groups = f.OpenSqlRows(
        QStringLiteral("GroupID;Gender;GroupName;GameName;SportName;SportEnroll;NeedSchoolGrade;NeedShirtNo;"
                       "NeedBallCapNo;NeedPosition;NeedLeftRight;NeedHitNo;NeedGoalKeeper;NeedGrip;NeedRank;NeedResult;"
                       "NeedWeightAgain;NeedBibID;NonQuotaLimited;NonQuotaTitle;InEntry;AfterEntry"),
        groupSql);
    // Entries were found, but the settings query also needs the game and sport rows, so it can
    // still come back empty.
    if (!groups || groups->size() == 0) {
        if (!appendPage)
            NewTextPaperPage(noData, QStringLiteral("没有报名数据！"));
        return false;
    }
    // Both helpers read the first row only: when the key covers several groups, that row's
    // settings shape the whole form.
    auto text = [&](const char* field) { return f.RowText(groups, 0, QString::fromUtf8(field)).trimmed(); };
    auto has = [&](const char* field) { return f.RowHasValue(groups, 0, QString::fromUtf8(field)); };
    // The label explains the ※ in the notes. While it stays empty, the notes leave that sign out.
    if (f.RowInt(groups, 0, QStringLiteral("NonQuotaLimited")) > 0)
        s.NonQuotaLabel = text("NonQuotaTitle").isEmpty() ? QStringLiteral("自费") : text("NonQuotaTitle");
    s.GroupGender = text("Gender");
    s.RowGroupID = text("GroupID");
    s.RowGroupName = text("GroupName");
    s.EquestrianSport = text("SportEnroll") == QStringLiteral("马术");
    // Kept apart from the equestrian flag so that only one special source of results is chosen in
    // the athlete query.
    s.JudoSport = !s.EquestrianSport && text("SportEnroll") == QStringLiteral("柔道");

    // Title and heading.
    const QString scopeName = s.ScopeDelegationEnroll.trimmed();
    const QString gameOfGroup = text("GameName");
    QString title = gameOfGroup + QStringLiteral("_") + text("SportName") + QStringLiteral("_") + scopeName;
    // The group goes into the title only for a form that starts the document; the title set by an
    // appended form names just the game, sport and scope.
    if (!appendPage) {
        if (!s.ChosenGroupName.trimmed().isEmpty()) {
            title += QStringLiteral("_") + s.ChosenGroupName.trimmed();
        } else if (genderCount > 1 && !s.ChosenGroupID.isEmpty()) {
            // The gender word is added only for a group chosen by id in a sport with more than one
            // gender; a group name may cover men and women together.
            title += QStringLiteral("_");
            if (s.GroupGender == QLatin1String("M"))
                title += QStringLiteral("男子");
            else if (s.GroupGender == QLatin1String("F"))
                title += QStringLiteral("女子");
            else if (s.GroupGender == QLatin1String("X"))
                title += QStringLiteral("男女混合");
            title += s.RowGroupName;
        }
    }
    title += QStringLiteral("报名表") + DataModeTitleMark(dataMode);
    f.SetReportTitle(title);

    // For the men's group U12 in a sport with both sexes this gives the game on the first line and
    // "unit sport  男子U12" on the second.
    QString heading = gameOfGroup + QStringLiteral("报名表\r");
    if (!scopeName.isEmpty())
        heading += scopeName + QStringLiteral(" ");
    heading += text("SportName") + QStringLiteral("  ");
    if (!s.ChosenGroupName.trimmed().isEmpty()) {
        heading += s.ChosenGroupName.trimmed();
    } else if (!s.ChosenGroupID.isEmpty() && !s.RowGroupName.isEmpty()) {
        // Only the gender word depends on there being more than one gender; the group name follows
        // in either case, unlike in the title.
        if (genderCount > 1) {
            if (s.GroupGender == QLatin1String("M"))
                heading += QStringLiteral("男子");
            else if (s.GroupGender == QLatin1String("F"))
                heading += QStringLiteral("女子");
            else if (s.GroupGender == QLatin1String("X"))
                heading += QStringLiteral("混合");
        }
        heading += s.RowGroupName;
    }
    heading += DataModeHeadingMark(dataMode);

    // Group flags and the extra columns.
    s.NeedSchoolGrade = has("NeedSchoolGrade");
    s.NeedShirtNo = has("NeedShirtNo");
    s.NeedBallCapNo = has("NeedBallCapNo");
    s.NeedPosition = has("NeedPosition");
    s.NeedLeftRight = has("NeedLeftRight");
    s.NeedHitNo = has("NeedHitNo");
    s.NeedGoalKeeper = has("NeedGoalKeeper");
    s.NeedGrip = has("NeedGrip");
    s.NeedRank = has("NeedRank");
    s.NeedResult = has("NeedResult");
    s.NeedWeightAgain = has("NeedWeightAgain");
    // Bib numbers appear once the entry period of the group has passed, or earlier for role 22.
    // This matters beyond the column: the flag also lets the code below ask the server to hand out
    // missing numbers.
    s.NeedBibID = (f.RowInt(groups, 0, QStringLiteral("AfterEntry")) == 1 || s.UserStaffType == 22) && has("NeedBibID");
    // Adds header and spec together so the two lists keep the same length. Each text begins with
    // its own semicolon because the base lists end without one.
    auto extra = [&](bool on, const char* header, const char* spec) {
        if (on) {
            headerList += QString::fromUtf8(header);
            specList += QString::fromUtf8(spec);
        }
    };
    // The order of these calls is the order in which entryFormFixedCells adds its cells.
    extra(s.NeedBibID, ";比赛号", ";32C");
    // Adds two columns at once; the row code adds height and weight in one step to match.
    extra(s.NeedWeightAgain, ";身高;体重", ";40C;40C");
    extra(s.NeedSchoolGrade, ";学籍年级", ";70C");
    extra(s.NeedShirtNo, ";球衣号", ";40C");
    // Shirt and cap number share one column, filled from ShirtNo in both cases. With both flags
    // set the shirt header is used and no second column appears.
    extra(s.NeedBallCapNo && !s.NeedShirtNo, ";球帽号", ";40C");
    extra(s.NeedLeftRight, ";使用\r手臂", ";40C");
    extra(s.NeedGrip, ";握拍\r方式", ";40C");
    // The same Position field under another header for game types above 40.
    extra(s.NeedPosition, s.GameType <= 40 ? ";场上位置" : ";申报考点", ";60C");
    extra(s.NeedHitNo, ";击球\r顺序", ";40C");
    extra(s.NeedGoalKeeper, ";守门员", ";40C");

    // Document start.
    if (appendPage)
        f.InsertDocPageBreak();
    else
        f.NewReport();
    // The form's document has been opened just above, and a false return before that point leaves
    // at most a message page, never half a form.
    f.AddPaperLine(heading, 8, 1);
    // The caller passes a text only for the first form it writes, so the check result is not
    // repeated on each group.
    if (!noticeText.isEmpty())
        f.AddPaperLine(noticeText, 11, 0);

    // Only the row writer can turn this to false. After a caught stop it is still true, so the
    // part already written is finished like a whole form.
    bool built = true;
    {
        // Lives for the guarded block only, so the normal cursor is back before the document is
        // finished.
        EntryFormWaitCursor cursor;
        try {
            // From six events on, staff lines use style 12; the contacts under the table make the
            // same split.
            const int lineStyle = s.EventCount < 6 ? 11 : 12;
            // Staff block.
            if (s.SingleDelegationScope && withStaff) {
                f.AddPaperLine(QStringLiteral("单位盖章:") + s.ScopeDelegationEnroll, lineStyle, 0);
                // A men's group leaves out types 6 and 8, which are marked 【女队】 below, and a
                // women's group leaves out 5 and 7, marked 【男队】. A form by name or of the whole
                // sport lists them all.
                QString types = QStringLiteral("1,2,5,6,7,8,10,11");
                if (!s.ChosenGroupID.isEmpty() && s.GroupGender.toUpper() == QLatin1String("M"))
                    types = QStringLiteral("1,2,5,7,10,11");
                else if (!s.ChosenGroupID.isEmpty() && s.GroupGender.toUpper() == QLatin1String("F"))
                    types = QStringLiteral("1,2,6,8,10,11");
                // TypeOrder puts the types labelled 领队 before those labelled 教练 within a
                // delegation. The loop below starts a new label only when this value changes, so
                // it depends on this order.
                const JsonValue* staff = f.OpenSqlRows(
                    QStringLiteral("DelegationName;Gender;Name;StaffType;TypeOrder"),
                    QStringLiteral("select e.DelegationName,a.Gender,a.Name,a.StaffType,case when a.StaffType in "
                                   "(1,11,5,6) then 3 when a.StaffType in (2,7,8,10) then 4 when a.StaffType=3 then 5 "
                                   "when a.StaffType=4 then 9 else 4 end as TypeOrder from %1 a inner join "
                                   "Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                                   "a.DelegationID=e.DelegationID")
                            .arg(s.Tables.Staff)
                        + sportWhere + QStringLiteral(" and ") + entryFormEnrollEquals(s)
                        + QStringLiteral(" and a.StaffType in (%1) order by e.DelegationName,TypeOrder,a.StaffType,"
                                         "a.SavedTime")
                              .arg(types));
                // No answer at all stops the form; an empty answer only means that no staff line
                // is printed.
                if (!staff)
                    throw ReportBuildStop{f.LastServerError()};
                // Collects the whole block in one text. Two leaders and a coach become
                // "领队:A\tB\t\t教练:C", and each further delegation starts after a line break.
                QString lines;
                QString lastDelegation;
                bool haveDelegation = false;
                int lastOrder = -1;
                int names = 0;
                for (int r = 0; r < int(staff->size()); ++r) {
                    const QString delegation = f.RowText(staff, r, QStringLiteral("DelegationName")).trimmed();
                    // The flag marks the first row by itself, so a first delegation with an empty
                    // name is still seen as new.
                    if (!haveDelegation || delegation != lastDelegation) {
                        haveDelegation = true;
                        lastDelegation = delegation;
                        if (!lines.isEmpty())
                            lines += QStringLiteral("\r");
                        if (s.DelegationColumn)
                            lines += delegation;
                        // Forces the label to be written again for the next delegation, even if it
                        // begins with the same kind of staff.
                        lastOrder = -1;
                    }
                    const int type = f.RowInt(staff, r, QStringLiteral("StaffType"));
                    const int order = f.RowInt(staff, r, QStringLiteral("TypeOrder"));
                    if (order != lastOrder) {
                        // The gap comes only after earlier text, so a block without delegation
                        // names starts flush with its first label.
                        if (!lines.isEmpty())
                            lines += QStringLiteral("\t\t");
                        lines += (type == 1 || type == 11 || type == 5 || type == 6) ? QStringLiteral("领队:")
                                                                                     : QStringLiteral("教练:");
                        lastOrder = order;
                        names = 0;
                    }
                    if (names > 0)
                        lines += QStringLiteral("\t");
                    lines += f.RowText(staff, r, QStringLiteral("Name")).trimmed();
                    // Type 11 is listed among the leaders, and this mark says that the person
                    // coaches too. Types 1 and 2 carry no mark.
                    if (type == 11)
                        lines += QStringLiteral("【兼教练】");
                    else if (type == 5 || type == 7)
                        lines += QStringLiteral("【男队】");
                    else if (type == 6 || type == 8)
                        lines += QStringLiteral("【女队】");
                    else if (type == 10)
                        lines += QStringLiteral("【男女队】");
                    const QString gender = f.RowText(staff, r, QStringLiteral("Gender")).trimmed();
                    if (gender == QLatin1String("F") || gender == QStringLiteral("女"))
                        lines += QStringLiteral("(女)");
                    // Counts the names under the current label, so the tab goes between names and
                    // not before the first.
                    ++names;
                    if (f.IsWindows10)
                        f.ProcessRowEvents();
                }
                if (!lines.trimmed().isEmpty())
                    f.AddPaperLine(lines, lineStyle, 0);
            }

            // Bib numbers.
            if (s.NeedBibID) {
                // A BibID of 0 means that no number was given yet. The count covers the whole
                // sport, not just the group or scope of this form.
                const JsonValue* missing = f.OpenSqlRows(
                    QStringLiteral("Counts"),
                    QStringLiteral("select Count(*) as Counts from %1 a").arg(s.Tables.AthleteInfo) + sportWhere
                        + QStringLiteral(" and a.BibID=0"));
                if (!missing)
                    throw ReportBuildStop{f.LastServerError()};
                // The numbers are requested before the athlete rows are read, so the query in
                // entryFormWriteRows finds them. When none is missing, the server is not called.
                if (f.RowInt(missing, 0, QStringLiteral("Counts")) > 0) {
                    ShowProgressText(QStringLiteral("报名表-开始设置比赛号"));
                    JsonValue request = JsonValue::object();
                    request.set("orgid", JsonValue::string(orgId));
                    request.set("userid", JsonValue::string(f.SessionUserId));
                    request.set("mstaffid", JsonValue::string(f.SessionStaffId));
                    request.set("functionpass", JsonValue::string(f.SessionFunctionPass));
                    request.set("gameid", JsonValue::string(QString::number(gameId)));
                    request.set("sportid", JsonValue::string(sportId));
                    // Carries the data mode, so the request names the data set that this form
                    // reads.
                    request.set("testmode", JsonValue::string(QString::number(dataMode)));
                    request.set("functitle", JsonValue::string("setbibid"));
                    // The returned rows are not used; the numbers arrive through the later athlete
                    // query.
                    f.CallInterfaceRows(QStringLiteral("Interface_Entry_Function"), QString(), &request);
                    ShowProgressText(QStringLiteral("报名表-完成比赛号设置"));
                }
            }

            // Event columns.
            QString eventSql;
            // By name, or for the whole sport, events of one name share a column that stands at
            // their smallest EventID: ids 3 and 8 of the same name give one column, sorted as 3.
            // For a single group id each event gets its own column.
            if (!s.ChosenGroupName.trimmed().isEmpty()) {
                eventSql = QStringLiteral("select min(a.EventID) as EventID,a.EventName from Info_Game_Sport_Events a")
                           + sportWhere + QStringLiteral(" and a.OnlyResultFlag=0 ")
                           + EntryFormGroupFilter(s, QStringLiteral("a.GroupID"))
                           + QStringLiteral(" group by a.EventName order by min(a.EventID)");
            } else if (s.ChosenGroupID.isEmpty()) {
                eventSql = QStringLiteral("select min(a.EventID) as EventID,a.EventName from Info_Game_Sport_Events a")
                           + sportWhere + QStringLiteral(" and a.OnlyResultFlag=0 ") + (unitRole ? scopeGroups : QString())
                           + QStringLiteral(" group by a.EventName order by min(a.EventID)");
            } else {
                eventSql = QStringLiteral("select a.EventID,a.EventName from Info_Game_Sport_Events a") + sportWhere
                           + QStringLiteral(" and a.OnlyResultFlag=0 ")
                           + EntryFormGroupFilter(s, QStringLiteral("a.GroupID"));
            }
            const JsonValue* events = f.OpenSqlRows(QStringLiteral("EventID;EventName"), eventSql);
            if (!events)
                throw ReportBuildStop{f.LastServerError()};
            for (int r = 0; r < int(events->size()); ++r) {
                const QString name = f.RowText(events, r, QStringLiteral("EventName")).trimmed();
                // The header takes the text made for a column title, while EventNames keeps the
                // plain name, because the rows are matched against that.
                headerList += QStringLiteral(";") + TInterfaceFunc::ColumnTitleText(name);
                specList += QStringLiteral(";60C");
                s.EventNames << name;
            }

            // The table.
            const int tableStyle = s.EventCount < 3 ? 12 : (s.EventCount <= 5 ? 13 : 18);
            f.StartTitledTable(headerList, specList, tableStyle, 1, 3);
            f.StorePageOrientation(1);

            // A stop thrown while the rows, contacts or joint teams are written lands in the catch
            // below. A false means that no athlete row was found, and the method then returns
            // without finishing the document.
            built = entryFormWriteRows(*this, s);
        } catch (const ReportBuildStop& stop) {
            // What was written stays; the note says that the form stops there.
            f.PlaceTable(1);
            // Prints the reason in the document itself, so a reader of the export can see that the
            // form is incomplete.
            f.AddPaperLine(QStringLiteral("报表未完整生成：") + stop.Reason, 11, 0);
        }
    }
    if (!built)
        return false;
    f.FinishDocument();
    // A caller that appends further forms passes false and moves the caret itself after the last
    // one.
    if (caretToTop)
        f.MoveDocCaretToTop();
    return true;
}

namespace {

// The athlete rows: one per athlete, delegation and group.
QString entryFormAthleteSql(const EntryFormState& s)
{
    // All three variants deliver the same column names, so the code for the cells does not need to
    // know the sport.
    QString results;
    // Equestrian entries show the horses' names and passports where other sports show results, and
    // only if the sport asks for results at all.
    if (s.EquestrianSport)
        results = QStringLiteral("b.HorseName as Result,b.HorsePassport as Result2,b.HorseName2 as Result3,"
                                 "b.HorsePassport2 as Result4,'' as Result5,'' as ResultTitle,'' as ResultTitle2,"
                                 "'' as ResultTitle3,'' as ResultTitle4,'' as ResultTitle5");
    else if (s.JudoSport)
        results = QStringLiteral("case when d.EventClassNo>0 then b.HorseName else '' end as Result,'' as Result2,"
                                 "'' as Result3,'' as Result4,'' as Result5,'' as ResultTitle,'' as ResultTitle2,"
                                 "'' as ResultTitle3,'' as ResultTitle4,'' as ResultTitle5");
    else
        results = QStringLiteral("c.Result,c.Result2,c.Result3,c.Result4,c.Result5,c.ResultTitle,c.ResultTitle2,"
                                 "c.ResultTitle3,c.ResultTitle4,c.ResultTitle5");
    // The query gives one record per athlete and event; entryFormWriteRows folds the records of
    // one athlete into one table row. EntryName is put in square brackets for a joint entry, or
    // reads 待联合 while the partner is still open.
    QString sql = QStringLiteral(
        "select a.AthleteID,a.IsReserved,a.IsTeamMember,a.IsNonQuota,a.IsGenderX,h.fZJZCH,b.Name,b.Gender,"
        "case when e.ShortName is not null and e.ShortName<>'' then e.ShortName else e.DelegationName end as "
        "DelegationName,b.EnrollID,b.Bone,b.SchoolGrade,b.School,b.IsNonQuota as IsNonQuotab,b.Unit2,"
        "c.IsNonQuota as EntryIsNonQuota,c.IsCrossDelegation,b.Height,b.Weight,b.IsNonLocal,b.IsFirstClass,"
        "b.ScoreType,c.RankNo,"
        "case when d.EnableCrossDelegation<>0 and c.IsCrossDelegation<>0 then '['+c.EntryName+']' "
        "when d.EnableCrossDelegation<>0 and c.IsNonQuota=9 then '[待联合]' else c.EntryName end as EntryName,"
        "a.EntryID,a.EntryNo,d.EventID,d.EventName,d.EventTypeNo,EntriesLimited,b.IsFetchin,"
        "b.AgreementDelegationID,b.DoubleDelegationID,b.ShirtNo,b.Position,b.LeftRight,b.HandleType,b.HitNo,b.BibID,"
        "b.IsGoalKeeper,");
    sql += results;
    // The outer joins keep an athlete in the list even if his entry, group or registration record
    // is missing. Each piece of the text gets its values before it is joined on, so the %1 of one
    // piece cannot take the value of another.
    sql += QStringLiteral(
        ",f.GroupID,f.GroupName,case when f.Gender='M' then '男子' when f.Gender='F' then '女子' when f.Gender='X' "
        "then '混合' else ' ' end+f.GroupName as GroupName1 "
        "from %1 a left outer join %2 b on a.OrgID=b.OrgID and a.GameID=b.GameID and a.AthleteID=b.AthleteID and "
        "a.SportID=b.SportID "
        "left outer join (%3 c left outer join Info_Game_Delegations g on c.OrgID=g.OrgID and c.GameID=g.GameID and "
        "c.DelegationID=g.DelegationID) on a.OrgID=c.OrgID and a.GameID=c.GameID and a.SportID=c.SportID and "
        "a.EventID=c.EventID and a.EntryID=c.EntryID "
        "left outer join (Info_Game_Sport_Events d left outer join Info_Game_Sport_Groups f on d.OrgID=f.OrgID and "
        "d.GameID=f.GameID and d.SportID=f.SportID and d.GroupID=f.GroupID) on a.OrgID=d.OrgID and "
        "a.GameID=d.GameID and a.SportID=d.SportID and a.EventID=d.EventID "
        "left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
        "a.DelegationID=e.DelegationID "
        "left outer join tbAthlete_Info h on a.OrgID=h.OrgID and a.AthleteID=h.fGlid ")
               .arg(s.Tables.EventAthletes, s.Tables.AthleteInfo, s.Tables.EventEntries);
    sql += QStringLiteral(" where a.OrgID=%1 and a.GameID=%2 and a.SportID=%3 ")
               .arg(entryFormQ(s.OrgId), QString::number(s.GameId), entryFormQ(s.SportId));
    // The name is compared in the group table and the id in the athlete table. With neither, the
    // rows of all groups come in and the age group column tells them apart.
    if (!s.ChosenGroupName.trimmed().isEmpty())
        sql += QStringLiteral(" and f.GroupName=%1 ").arg(entryFormQ(s.ChosenGroupName.trimmed()));
    else if (!s.ChosenGroupID.trimmed().isEmpty())
        sql += QStringLiteral(" and a.GroupID=%1 ").arg(entryFormQ(s.ChosenGroupID));
    if (s.SingleDelegationScope) {
        sql += EntryFormScopeFilter(s);
        // Filled only for unit roles in games that are not of class 1; it keeps the athletes of
        // other declaring units in the same delegation off the form.
        if (!s.UserUnitDeclare.isEmpty())
            sql += QStringLiteral(" and b.Unit2=%1 ").arg(entryFormQ(s.UserUnitDeclare));
    } else {
        sql += EntryFormScopeFilter(s);
    }
    // The athlete id before the event keeps two athletes of one name apart.
    sql += QStringLiteral(" order by e.ShowOrder,a.DelegationID,f.GroupName,b.Gender,b.Name,a.AthleteID,a.EventID");
    return sql;
}

QString entryFormQuotaMark(int athleteQuota, int infoQuota)
{
    // The value stored with the entry goes before the one stored with the athlete, and only one
    // sign is given: 4 with an athlete value of 1 shows △ alone, while 0 with 3 shows ★. The notes
    // under the table explain the signs, except for 19, which spells itself out.
    switch (athleteQuota) {
    case 4:
        return QStringLiteral("△");
    case 5:
        return QStringLiteral("◇");
    case 19:
        return QStringLiteral("(测)");
    case 2:
    case 7:
        return QStringLiteral("※");
    case 6:
        return QStringLiteral("□");
    default:
        break;
    }
    if (infoQuota == 1 || infoQuota == 3)
        return QStringLiteral("★");
    if (infoQuota == 10)
        return QStringLiteral("Θ");
    return QString();
}

// The text under one event column for one record.
QString entryFormEventCell(const TRVE_Frame& f, const JsonValue* rows, int r, const EntryFormState& s)
{
    auto text = [&](const char* field) { return f.RowText(rows, r, QString::fromUtf8(field)).trimmed(); };
    auto has = [&](const char* field) { return f.RowHasValue(rows, r, QString::fromUtf8(field)); };
    QString result;
    // If the sport wants no results, the text stays empty and the cell is made of names, signs or
    // a tick.
    if (s.NeedResult) {
        result = text("Result");
        // Further results go on lines of their own, and empty ones leave no blank line.
        for (const char* more : {"Result2", "Result3", "Result4", "Result5"})
            if (!text(more).isEmpty())
                result += QStringLiteral("\r") + text(more);
    }
    // An entry with the value 9 counts as joint even before a partner is set; the query names it
    // 待联合 if the event allows joint teams.
    const bool joint = has("IsCrossDelegation") || f.RowInt(rows, r, QStringLiteral("EntryIsNonQuota")) == 9;
    const bool reserved = has("IsReserved");
    const int type = f.RowInt(rows, r, QStringLiteral("EventTypeNo"));
    const int limited = f.RowInt(rows, r, QStringLiteral("EntriesLimited"));
    const bool genderX = has("IsGenderX");
    const QString entry = text("EntryName");
    // The closing word is dropped for the brackets: with type 3, "A队" shows as "(A)". The full
    // name stays in entry for joint teams.
    QString shortName = entry;
    if (type == 2)
        shortName = AnsiReplaceAll(entry, QStringLiteral("对"), QString());
    else if (type == 3 || type == 4 || type == 5)
        shortName = AnsiReplaceAll(entry, QStringLiteral("队"), QString());
    const QString inBrackets = QStringLiteral("(") + shortName + QStringLiteral(")");
    const QString reserveOf = QStringLiteral("(替补") + shortName + QStringLiteral(")");
    const QString groupMark = QStringLiteral("[") + text("GroupName1") + QStringLiteral("]");
    // The event types entered as a pair or team. The rest show the athlete's own result.
    const bool teamType = type == 2 || type == 3 || type == 4 || type == 5 || type == 8;

    QString cell;
    // Joint teams come first and show the full entry name, so the same team can be recognised on
    // the forms of both delegations. A reserve gets (R) and no result.
    if (teamType && joint) {
        if (reserved)
            cell = entry + QStringLiteral("(R)");
        else
            cell = s.NeedResult ? result + entry : entry;
    } else if (type == 2) {
        // With one entry allowed there is nothing to tell apart, so the name is left out; the
        // empty cell of a regular member becomes a tick at the end.
        if (limited == 1)
            cell = reserved ? QStringLiteral("(替补)") : QString();
        else
            cell = reserved ? reserveOf : inBrackets;
    } else if (type == 3 || type == 4 || type == 5) {
        // An athlete in a group of the other sex gets the group in front, such as "[男子U12]",
        // because the row itself does not show it.
        if (genderX) {
            cell = groupMark;
            if (reserved)
                cell += reserveOf;
            else if (!result.isEmpty())
                cell += inBrackets + result;
            else
                cell += inBrackets;
        } else if (limited == 1) {
            // With a single team allowed, its name says nothing, so only the reserve mark or the
            // result is shown.
            cell = reserved ? QStringLiteral("(替补)") : result;
        } else if (reserved) {
            cell = reserveOf;
        } else {
            cell = result.isEmpty() ? inBrackets : result + inBrackets;
        }
    } else if (type == 8) {
        // Like the other teams, but the entry name is never shown here.
        cell = genderX ? groupMark : QString();
        cell += reserved ? QStringLiteral("(替补)") : result;
    } else {
        cell = result;
    }
    // With a result in the cell, the tick comes first so that the added team start does not read
    // as part of the result.
    if (has("IsTeamMember"))
        cell += (s.NeedResult && !text("Result").isEmpty()) ? QStringLiteral("√(+团体)") : QStringLiteral("(+团体)");
    // Added before the test for an empty cell, so a quota sign alone is enough to show the entry
    // and no tick is put in front.
    cell += entryFormQuotaMark(f.RowInt(rows, r, QStringLiteral("IsNonQuota")),
                               f.RowInt(rows, r, QStringLiteral("IsNonQuotab")));
    // A record means that the athlete is entered, so the cell must not look empty: an individual
    // event without result or sign shows √.
    if (cell.trimmed().isEmpty())
        cell = QStringLiteral("√");
    // Comes after the tick, so a ranked entry without a result reads "√[P3]".
    if (s.NeedRank && !text("RankNo").isEmpty())
        cell += QStringLiteral("[P") + text("RankNo") + QStringLiteral("]");
    return cell;
}

// The fixed cells of a row, in the header's column order.
void entryFormFixedCells(const TRVE_Frame& f, const JsonValue* rows, int r, const EntryFormState& s,
                         bool showDelegation, QStringList& cells)
{
    auto text = [&](const char* field) { return f.RowText(rows, r, QString::fromUtf8(field)).trimmed(); };
    auto has = [&](const char* field) { return f.RowHasValue(rows, r, QString::fromUtf8(field)); };
    // Repeated delegation names are blanked, but the cell is still added; leaving it out would
    // shift the rest of the row one column to the left.
    if (s.DelegationColumn)
        cells << (showDelegation ? text("DelegationName") : QString());
    QString name = text("Name");
    // The signs behind the name add up in a fixed order and are explained in the notes.
    if (has("IsNonLocal"))
        name += QStringLiteral("*");
    // At most one sign comes from this chain: score type 2 or 6 gives #, 7 gives &, and the
    // delegation ids are looked at only for other score types.
    const int scoreType = f.RowInt(rows, r, QStringLiteral("ScoreType"));
    if (scoreType == 2 || scoreType == 6)
        name += QStringLiteral("#");
    else if (scoreType == 7)
        name += QStringLiteral("&");
    else if (!text("AgreementDelegationID").isEmpty() || !text("DoubleDelegationID").isEmpty())
        name += QStringLiteral("⊙");
    // 3 has a sign of its own, and any other value above 0 gives ☆.
    const int firstClass = f.RowInt(rows, r, QStringLiteral("IsFirstClass"));
    if (firstClass == 3)
        name += QStringLiteral("◎");
    else if (firstClass > 0)
        name += QStringLiteral("☆");
    // A stored 0 is "not a fetched-in athlete", as in the entry lists.
    if (has("IsFetchin") && text("IsFetchin").trimmed() != QLatin1String("0"))
        name += QStringLiteral("Θ");
    cells << name;
    // One column, three sources: the school in a school grade game, fZJZCH for traditional school
    // games, else EnrollID. Without the registration column the last two add no cell, just as the
    // header has none.
    if (s.SchoolGradeGame)
        cells << text("School");
    else if (s.TraditionalSchoolGame && s.RegNoColumn)
        cells << text("fZJZCH");
    else if (s.RegNoColumn)
        cells << text("EnrollID");
    // Follows the choice made in entryFormBaseColumns. GroupName1 already holds the gender word,
    // as in 男子U12.
    cells << (s.AgeGroupColumns ? text("GroupName1") : EntryFormGenderWord(text("Gender")));
    cells << text("Bone");
    if (s.CountyColumn)
        cells << text("Unit2");
    // From here on the order is that of the extra() calls in BuildEntryForm.
    if (s.NeedBibID)
        cells << text("BibID");
    if (s.NeedWeightAgain)
        cells << text("Height") << text("Weight");
    if (s.NeedSchoolGrade)
        cells << text("SchoolGrade");
    // One cell for either flag, as the two numbers share a column.
    if (s.NeedShirtNo || s.NeedBallCapNo)
        cells << text("ShirtNo");
    if (s.NeedLeftRight)
        cells << text("LeftRight");
    if (s.NeedGrip)
        cells << text("HandleType");
    if (s.NeedPosition)
        cells << text("Position");
    if (s.NeedHitNo)
        cells << text("HitNo");
    // Players who are not keepers get a blank rather than no cell, so the event cells after it
    // stay in place.
    if (s.NeedGoalKeeper)
        cells << (has("IsGoalKeeper") ? QStringLiteral("√") : QStringLiteral(" "));
}

// Writes the table rows, then the contacts, the notes and the joint teams. Returns false if no
// athlete row is found; a later query without an answer throws, which BuildEntryForm turns into a
// note.
bool entryFormWriteRows(TReportForm& window, EntryFormState& s)
{
    TRVE_Frame& f = *window.myRVE;
    const JsonValue* rows = f.OpenSqlRows(
        QStringLiteral("AthleteID;IsReserved;IsTeamMember;IsNonQuota;IsGenderX;fZJZCH;Name;Gender;DelegationName;"
                       "EnrollID;Bone;SchoolGrade;School;IsNonQuotab;Unit2;EntryIsNonQuota;IsCrossDelegation"
                       ";Height;Weight;IsNonLocal;IsFirstClass;ScoreType;Result;RankNo;EntryName;EntryID;EntryNo;"
                       "EventID;EventName;EventTypeNo;EntriesLimited"
                       ";IsFetchin;AgreementDelegationID;DoubleDelegationID;ShirtNo;Position;LeftRight;HandleType;"
                       "HitNo;BibID;IsGoalKeeper;ResultTitle;Result2;ResultTitle2;Result3;ResultTitle3;Result4;"
                       "ResultTitle4;Result5;ResultTitle5"
                       ";GroupID;GroupName;GroupName1"),
        entryFormAthleteSql(s));
    // A missing answer is treated like an empty one here, unlike in the queries after the table.
    if (!rows || rows->size() == 0) {
        if (!s.AppendPage)
            window.NewTextPaperPage(s.GameName + QStringLiteral("报名表"), QStringLiteral("没有报名数据！"));
        return false;
    }

    QString lastAthlete, lastDelegation, lastGroup;
    bool begun = false;
    // RowList holds the fixed cells while an athlete is being read; the event cells are joined on
    // only when his last record is done.
    auto writePending = [&] {
        window.RowList << s.EventCells;
        f.AppendTableRow(&window.RowList, 1);
    };
    for (int r = 0; r < int(rows->size()); ++r) {
        const QString athlete = f.RowText(rows, r, QStringLiteral("AthleteID")).trimmed();
        const QString delegation = f.RowText(rows, r, QStringLiteral("DelegationName")).trimmed();
        const QString group = f.RowText(rows, r, QStringLiteral("GroupName")).trimmed();
        // A new group counts as a new head too, so the delegation name is printed again where the
        // group changes.
        const bool headChanged = !begun || delegation != lastDelegation || group != lastGroup;
        // An athlete entered in two groups gets two rows, since the change of group starts a new
        // one even with the same id. For records A/100m, A/200m, B/100m, the row of A is written
        // when B comes up.
        if (headChanged || athlete != lastAthlete) {
            if (begun)
                writePending();
            window.RowList.clear();
            entryFormFixedCells(f, rows, r, s, headChanged, window.RowList);
            if (headChanged) {
                lastDelegation = delegation;
                lastGroup = group;
            }
            lastAthlete = athlete;
            begun = true;
            // Starts with a blank for every event, so each row fills all columns, including the
            // events the athlete did not enter.
            s.EventCells.clear();
            for (qsizetype i = 0; i < s.EventNames.size(); ++i)
                s.EventCells << QStringLiteral(" ");
        }
        // Matched by name and not by EventID, because a shared column stands for several ids. The
        // case of the letters is ignored.
        const QString eventName = f.RowText(rows, r, QStringLiteral("EventName")).trimmed();
        // Stays -1 for an event that has no column, such as one kept only for results; the record
        // then still gives the athlete a row but no cell.
        qsizetype column = -1;
        for (qsizetype i = 0; i < s.EventNames.size() && column < 0; ++i)
            if (s.EventNames[i].compare(eventName, Qt::CaseInsensitive) == 0)
                column = i;
        if (column >= 0)
            s.EventCells[column] = entryFormEventCell(f, rows, r, s);
        if (f.IsWindows10)
            f.ProcessRowEvents();
    }
    // Rows are written when the athlete changes, so the last one is still waiting after the loop.
    // There is at least one, because an empty answer has returned above.
    writePending();
    f.PlaceTable(1);

    // The same split as for the staff lines: up to 5 events give style 11, more give 12.
    const int eventCountStyle = s.EventCount > 5 ? 12 : 11;
    // Contacts.
    if (s.SingleDelegationScope && s.WithStaff) {
        // Reads the types that the staff block leaves out: 3, 4 and 9, with the telephone number
        // for the contact person.
        const JsonValue* contacts = f.OpenSqlRows(
            QStringLiteral("DelegationName;Gender;Name;StaffType;Telephone"),
            QStringLiteral("select e.DelegationName,a.Gender,a.Name,a.StaffType,a.Telephone from %1 a left outer join "
                           "Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                           "a.DelegationID=e.DelegationID where a.OrgID=%2 and a.GameID=%3 and a.SportID=%4 and "
                           "e.DelegationEnroll=%5 and a.StaffType in (3,4,9) order by e.DelegationName,a.StaffType,"
                           "a.Name")
                .arg(s.Tables.Staff, entryFormQ(s.OrgId), QString::number(s.GameId), entryFormQ(s.SportId),
                     entryFormQ(s.ScopeDelegationEnroll)));
        if (!contacts)
            throw ReportBuildStop{f.LastServerError()};
        // Built up like the staff block, except that the delegation name is always written, even
        // when the form has no delegation column.
        QString lines;
        QString lastName;
        bool haveDelegation = false;
        int lastType = -1;
        int count = 0;
        for (int r = 0; r < int(contacts->size()); ++r) {
            const QString delegation = f.RowText(contacts, r, QStringLiteral("DelegationName")).trimmed();
            if (!haveDelegation || delegation != lastName) {
                haveDelegation = true;
                lastName = delegation;
                if (!lines.isEmpty())
                    lines += QStringLiteral("\r");
                lines += delegation;
                lastType = -1;
            }
            const int type = f.RowInt(contacts, r, QStringLiteral("StaffType"));
            // The rows are sorted by type, so each label appears once per delegation, with its
            // names behind it.
            if (type != lastType) {
                if (!lines.isEmpty())
                    lines += QStringLiteral("\t\t");
                lines += type == 3   ? QStringLiteral("医务单位盖章:\t\t医生:")
                         : type == 4 ? QStringLiteral("联系人:")
                                     : QStringLiteral("工作人员:");
                lastType = type;
                count = 0;
            }
            if (count > 0)
                lines += QStringLiteral("\t");
            lines += f.RowText(contacts, r, QStringLiteral("Name")).trimmed();
            const QString gender = f.RowText(contacts, r, QStringLiteral("Gender")).trimmed();
            if (gender == QLatin1String("F") || gender == QStringLiteral("女"))
                lines += QStringLiteral("(女)");
            // Only type 4, the contact person, shows a telephone number.
            if (type == 4)
                lines += QStringLiteral("【电话:") + f.RowText(contacts, r, QStringLiteral("Telephone")).trimmed()
                         + QStringLiteral("】");
            ++count;
            if (f.IsWindows10)
                f.ProcessRowEvents();
        }
        // Ends the block with an empty line; without contacts this break is all that is printed.
        lines += QStringLiteral("\r");
        f.AddPaperLine(lines, eventCountStyle, 0);
    }

    // Notes.
    f.AddPaperLine(QStringLiteral(" "), 31, 1);
    // Explains the signs that entryFormFixedCells and entryFormQuotaMark put into the table. A
    // sign changed there has to be changed here too.
    QString notes = QStringLiteral("【备注：*:") + s.NonLocalLabel
                    + QStringLiteral(",☆优秀队,#示范基地,◎解放军双计,Θ港澳籍,★不占名额,□获名次不占名额,");
    if (!s.NonQuotaLabel.isEmpty())
        notes += QStringLiteral("※") + s.NonQuotaLabel + QStringLiteral(",");
    notes += QStringLiteral("△特别名额, ◇候补,(R)替补队员,(T)参加团体】\r");
    f.AddPaperLine(notes, 4, 1);

    // Joint teams, from the data set's own tables.
    QString jointSql =
        QStringLiteral(
            "select distinct a.EventID,b.EntryID,b.EntryName,case when d.Gender='X' then '混合' when d.Gender='M' "
            "then '男子' else '女子' end+d.GroupName+c.EventName as EventTitle,e.DelegationName from %1 a "
            "left outer join %2 b on a.OrgID=b.OrgID and a.GameID=b.GameID and a.SportID=b.SportID and "
            "a.EventID=b.EventID and a.EntryID=b.EntryID "
            "inner join (Info_Game_Sport_Events c left outer join Info_Game_Sport_Groups d on c.OrgID=d.OrgID and "
            "c.GameID=d.GameID and c.SportID=d.SportID and c.GroupID=d.GroupID) on a.OrgID=c.OrgID and "
            "a.GameID=c.GameID and a.SportID=c.SportID and a.EventID=c.EventID "
            "inner join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
            "a.DelegationID=e.DelegationID "
            "where a.OrgID=%3 and a.GameID=%4 and a.SportID=%5 and b.IsCrossDelegation<>0 and "
            "c.EnableCrossDelegation<>0 ")
            .arg(s.Tables.EventAthletes, s.Tables.EventEntries, entryFormQ(s.OrgId), QString::number(s.GameId),
                 entryFormQ(s.SportId));
    // The same group limits as for the athlete rows, so only joint teams of the groups on this
    // form are explained.
    if (!s.ChosenGroupName.trimmed().isEmpty())
        jointSql += QStringLiteral(" and d.GroupName=%1 ").arg(entryFormQ(s.ChosenGroupName.trimmed()));
    else if (!s.ChosenGroupID.trimmed().isEmpty())
        jointSql += QStringLiteral(" and a.GroupID=%1 ").arg(entryFormQ(s.ChosenGroupID));
    // Applies the user's scope again, since this query does not use EntryFormScopeFilter; that
    // filter may need the athlete info as b, which is the entry table here.
    if (s.SingleDelegationScope)
        jointSql += QStringLiteral(" and ") + entryFormEnrollEquals(s);
    else if (s.UserStaffType == 23 || s.UserStaffType == 29)
        jointSql += QStringLiteral(" and ") + entryFormLinkedAthletes(s, s.UserStaffType);
    // The loop below joins neighbouring rows of one entry, so the rows of an entry must come
    // together.
    jointSql += QStringLiteral(" order by a.EventID,b.EntryID,b.EntryName,e.DelegationName");
    const JsonValue* joint =
        f.OpenSqlRows(QStringLiteral("DelegationName;EventID;EntryName;EventTitle;EntryID"), jointSql);
    if (!joint)
        throw ReportBuildStop{f.LastServerError()};
    // The heading is printed only when there is a joint team to explain.
    if (joint->size() > 0)
        f.AddPaperLine(QStringLiteral("【联合组队说明】"), 12, 0);
    // The line being collected: the event title, the entry name and the delegations found so far.
    QString title, entry, delegations;
    auto pending = [&] { return title + QStringLiteral("\t\t") + entry + QStringLiteral("\t\t") + delegations; };
    for (int r = 0; r < int(joint->size()); ++r) {
        const QString rowTitle = f.RowText(joint, r, QStringLiteral("EventTitle")).trimmed();
        const QString rowEntry = f.RowText(joint, r, QStringLiteral("EntryName")).trimmed();
        const QString delegation = f.RowText(joint, r, QStringLiteral("DelegationName")).trimmed();
        // Two rows with the same title and entry but delegations A and B become one line that ends
        // in "A、B". A change in either text closes the line and starts the next.
        if (rowTitle != title || rowEntry != entry) {
            // On the first row nothing has been collected yet, so nothing is printed; lines that
            // lack one of the three parts are left out as well.
            if (!title.isEmpty() && !entry.isEmpty() && !delegations.isEmpty())
                f.AddPaperLine(pending(), 12, 0);
            title = rowTitle;
            entry = rowEntry;
            delegations = delegation;
        } else {
            if (!delegations.isEmpty())
                delegations += QStringLiteral("、");
            delegations += delegation;
        }
    }
    // The last entry has no following row to close it, so it is printed here under the same
    // condition.
    if (!title.isEmpty() && !entry.isEmpty() && !delegations.isEmpty())
        f.AddPaperLine(pending(), 11, 0);
    return true;
}

}  // namespace
