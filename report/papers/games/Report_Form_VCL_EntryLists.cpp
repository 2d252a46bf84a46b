// The entry lists of every delegation of a game sport: each delegation with
// its team staff, then its athletes by group in a borderless table whose
// layout the sport's entry-list setting chooses.
#include "GameListContext.h"
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "SessionScope.h"
#include "RVEFrame.h"

#include <QApplication>
#include <QCursor>
#include <QHash>

#include <optional>

namespace {

QString DelegListQuoted(const QString& value)
{
    return TInterfaceFunc::QuotedSql(value);
}

// The hourglass of a long list; back to the default cursor on every way out,
// a stopped build included.
struct DelegListWaitCursor {
    DelegListWaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~DelegListWaitCursor() { QApplication::restoreOverrideCursor(); }
    DelegListWaitCursor(const DelegListWaitCursor&) = delete;
    DelegListWaitCursor& operator=(const DelegListWaitCursor&) = delete;
};

struct DelegListLayout {
    QString Spec;
    int Columns = 0;
    int PerRow = 1;
    int CellStyle = 11;
};

DelegListLayout DelegListLayoutOf(int type, bool boat)
{
    switch (type) {
    case 1:
        return {boat ? QStringLiteral("4;4;50;40;120;110;110;110;4") : QStringLiteral("4;20;50;50;90;90;90;90;4"), 9,
                1, 12};
    case 2:
        return {QStringLiteral("10;30;80;120;10;80;120;10"), 8, 2, 11};
    case 3:
        return {QStringLiteral("20;30;60;50;60;30;60;50;60;40"), 10, 2, 11};
    default:
        return {QStringLiteral("20;100;100;100;100;20"), 6, 4, 11};
    }
}

bool DelegListIsWoman(const QString& gender)
{
    return gender == QStringLiteral("F") || gender == QStringLiteral("女");
}

// The team staff of every delegation of the sport, read once for the list:
// a query per delegation made most of a long list's time. Rows keep the
// query's order within each delegation. schoolId limits the staff to a
// school's own people: a school's list holds the teams its pupils stand in,
// not the other units' staff of those teams.
struct DelegListStaffRows {
    bool Read = false;
    JsonValue Rows;
    QHash<QString, QList<int>> ByDelegation;
};

void DelegListReadStaff(TRVE_Frame& f, DelegListStaffRows& staff, const QString& staffTable, const QString& orgId,
                        int gameId, const QString& sportId, const QString& schoolId)
{
    staff.Read = true;
    QString sql = QStringLiteral("select a.* ");
    sql += QStringLiteral(" from %1 a ").arg(staffTable);
    sql += QStringLiteral(" where a.OrgID=%1 ").arg(DelegListQuoted(orgId));
    sql += QStringLiteral(" and a.GameID=%1").arg(gameId);
    sql += QStringLiteral(" and a.SportID=%1 ").arg(DelegListQuoted(sportId));
    sql += QStringLiteral(" and a.StaffType<18 ");
    if (!schoolId.isEmpty())
        sql += QStringLiteral(" and a.StaffID in (select StaffID from Info_Staff where OrgID=%1 and OrgSchoolID=%2) ")
                   .arg(DelegListQuoted(orgId), DelegListQuoted(schoolId));
    sql += QStringLiteral(" order by case when a.StaffType in (1,5,6,11) then 1 when a.StaffType in (2,7,8,10) then 2 "
                          "when a.StaffType=3 then 3  when a.StaffType=16 then 4 else 9 end, a.SavedTime");
    const JsonValue* rows = f.OpenSqlRowsAlt(QStringLiteral("Name;StaffType;Gender;Telephone;DelegationID"), sql);
    if (!rows || !rows->isArray())
        return;
    staff.Rows = *rows;
    // The server compares the delegation as SQL does: trailing blanks do not count.
    const int count = static_cast<int>(staff.Rows.size());
    for (int r = 0; r < count; ++r) {
        QString id = f.RowText(&staff.Rows, r, QStringLiteral("DelegationID"));
        while (id.endsWith(QLatin1Char(' ')))
            id.chop(1);
        staff.ByDelegation[id].append(r);
    }
}

// One delegation's team staff: one line per kind, leaders and coaches always.
void DelegListStaffBlock(TRVE_Frame& f, const DelegListStaffRows& staff, const QString& orgId,
                         const QString& delegationId)
{
    const QString labels[5] = {QStringLiteral("领    队："), QStringLiteral("教    练："), QStringLiteral("队    医："),
                               QStringLiteral("球    童："), QStringLiteral("工作人员：")};
    QString lines[5];
    const JsonValue* rows = &staff.Rows;
    for (const int r : staff.ByDelegation.value(delegationId)) {
        const int type = StrictRowInt(f, rows, r, QStringLiteral("StaffType"));
        int kind = 4;
        QString mark;
        switch (type) {
        case 1: kind = 0; break;
        case 5: kind = 0; mark = QStringLiteral("【男队】"); break;
        case 6: kind = 0; mark = QStringLiteral("【女队】"); break;
        case 11: kind = 0; mark = QStringLiteral("【兼教练】"); break;
        case 2: kind = 1; break;
        case 7: kind = 1; mark = QStringLiteral("【男队】"); break;
        case 8: kind = 1; mark = QStringLiteral("【女队】"); break;
        case 10: kind = 1; mark = QStringLiteral("【男女队】"); break;
        case 3: kind = 2; break;
        case 16: kind = 3; break;
        default: break;
        }
        QString& line = lines[kind];
        const QString name = f.RowText(rows, r, QStringLiteral("Name")).trimmed();
        line += line.isEmpty() ? labels[kind] + name : QStringLiteral(" ") + name;
        line += mark;
        if (DelegListIsWoman(f.RowText(rows, r, QStringLiteral("Gender")).trimmed()))
            line += QStringLiteral("(女)");
        const QString phone = f.RowText(rows, r, QStringLiteral("Telephone")).trimmed();
        if (kind == 0 && !phone.isEmpty() && orgId == QStringLiteral("570"))
            line += QStringLiteral("[") + phone + QStringLiteral("]");
    }
    for (int k = 0; k < 2; ++k)
        if (lines[k].isEmpty())
            lines[k] = labels[k];
    for (int k = 0; k < 5; ++k)
        if (!lines[k].isEmpty())
            f.AddPaperLine(lines[k], 14, 0);
}

// What the row walk keeps while it writes one list.
struct DelegListWalk {
    DelegListWalk(TRVE_Frame& frame, QStringList& row) : f(frame), buffer(row) {}
    TRVE_Frame& f;
    QStringList& buffer;
    DelegListLayout layout;
    int type = 4;
    bool resultSwitch = false;
    bool bibSwitch = false;
    const JsonValue* rows = nullptr;
    bool tableOpen = false;
    int rowIndex = 0;
    int placed = 0;
    QString pending;
    bool havePerson = false;

    QString text(int r, const char* field) const { return f.RowText(rows, r, QString::fromLatin1(field)); }
    QString trimmed(int r, const char* field) const { return text(r, field).trimmed(); }
    int strict(int r, const char* field) const { return StrictRowInt(f, rows, r, QString::fromLatin1(field)); }
    // A fetched-in athlete; 0 is the column's "no".
    bool fetchedIn(int r) const
    {
        return f.RowHasValue(rows, r, QStringLiteral("IsFetchin")) && trimmed(r, "IsFetchin") != QStringLiteral("0");
    }

    void restart()
    {
        buffer.clear();
        buffer << QString();
    }
    void write()
    {
        f.WriteTableRow(&buffer, rowIndex, 1);
        ++rowIndex;
        restart();
    }
    void flushPending()
    {
        if (!pending.isEmpty()) {
            buffer << pending;
            pending.clear();
        }
    }

    void startTable()
    {
        f.StartEmptyTable(layout.Spec, 1, layout.Columns, layout.CellStyle, 0, 0, 0);
        tableOpen = true;
        rowIndex = 0;
        pending.clear();
        restart();
        if (type == 3) {
            buffer << QStringLiteral("号码") << QStringLiteral("姓  名") << QStringLiteral("参赛年龄")
                   << QStringLiteral("身高(CM)") << QStringLiteral("号码") << QStringLiteral("姓  名")
                   << QStringLiteral("参赛年龄") << QStringLiteral("身高(CM)");
            rowIndex = 0;
            write();
        }
        placed = 0;
        havePerson = false;
    }
    void closeTable()
    {
        if (!tableOpen)
            return;
        if (type == 2)
            flushPending();
        if (buffer.size() > 1)
            write();
        if (f.CurrentTable.Item) {
            f.CurrentTable.Item->HeadingRowCount = 0;
            f.rve->InsertItem(std::move(f.CurrentTable.Item));
        }
        tableOpen = false;
    }

    QString resultPart(int r, int eventType) const
    {
        const QString result = trimmed(r, "Result");
        if (resultSwitch && !result.isEmpty() && eventType < 4)
            return QStringLiteral("[") + result + QStringLiteral("]");
        return {};
    }
    QString reserved(int r) const { return trimmed(r, "IsReserved").isEmpty() ? QString() : QStringLiteral("(R)"); }

    // quota 7 is marked only in a group whose own limit is not negative
    QString personMarks(int r, int athletesLimited) const
    {
        QString m = EntryListScoreMark(f, rows, r);
        if (!trimmed(r, "IsNonLocal").isEmpty())
            m += QStringLiteral("*");
        const bool quotaFree = trimmed(r, "IsNonQuotab") == QStringLiteral("1");
        if (strict(r, "IsFirstClass") == 3)
            m += quotaFree ? QStringLiteral("★") : QStringLiteral("◎");
        else if (trimmed(r, "IsFirstClass") != QStringLiteral("0"))
            m += quotaFree ? QStringLiteral("★") : QStringLiteral("☆");
        const int quota = strict(r, "IsNonQuota");
        if (quota == 2)
            m += QStringLiteral("※");
        else if (quota == 7 && athletesLimited >= 0)
            m += QStringLiteral("□");
        else if (quota == 4)
            m += QStringLiteral("△");
        else if (quota == 5)
            m += QStringLiteral("◇");
        else if (quota == 19)
            m += QStringLiteral("(测)");
        else if (strict(r, "IsNonQuotab") == 10 || fetchedIn(r))
            m += QStringLiteral("Θ");
        else
            m += QStringLiteral(" ");
        return m;
    }
    QString entryMark(int r) const
    {
        const int quota = strict(r, "IsNonQuota");
        if (quota == 4)
            return QStringLiteral("△");
        if (quota == 19)
            return QStringLiteral("(测)");
        if (quota == 5)
            return QStringLiteral("◇");
        if (strict(r, "IsNonQuotab") == 10 || fetchedIn(r))
            return QStringLiteral("Θ");
        return {};
    }
    QString number(int r) const
    {
        return bibSwitch ? QString::asprintf("%3d", strict(r, "BibID")) : QString();
    }

    void newPerson(int r, int eventType, int athletesLimited)
    {
        if (placed % layout.PerRow == 0 && havePerson) {
            if (type == 2)
                flushPending();
            write();
        } else if (type == 2) {
            flushPending();
        }
        const QString name = trimmed(r, "Name") + personMarks(r, athletesLimited);
        const QString age = QStringLiteral("(") + trimmed(r, "Bone") + QStringLiteral(")");
        switch (type) {
        case 1:
            buffer << number(r) << name << age
                   << QStringLiteral(" ") + trimmed(r, "EventName") + resultPart(r, eventType) + reserved(r);
            break;
        case 2:
            buffer << number(r) << name + age;
            pending = trimmed(r, "EventName") + reserved(r);
            break;
        case 3:
            buffer << (trimmed(r, "ShirtNo").isEmpty() ? QStringLiteral("   ")
                                                       : QString::asprintf("%2d ", strict(r, "ShirtNo1")))
                   << name << age << trimmed(r, "Height");
            break;
        default:
            buffer << name + age;
            break;
        }
    }
    void furtherEvent(int r, int eventType)
    {
        if (type == 1) {
            const QString cell = trimmed(r, "EventName") + resultPart(r, eventType) + reserved(r) + entryMark(r);
            if (buffer.size() > 7) {
                f.WriteTableRow(&buffer, rowIndex, 1);
                ++rowIndex;
                buffer.clear();
                buffer << QString() << QString() << QString() << QString();
            }
            buffer << cell;
        } else if (type == 2) {
            pending += QStringLiteral(" ") + trimmed(r, "EventName");
        }
    }
};

}  // namespace

void TReportForm::BuildDelegationEntryLists(const QString& orgId, int gameId, const QString& sportId, int dataMode,
                                            bool append, bool finish)
{
    TRVE_Frame& f = *myRVE;
    const EntryTableSet tables = SelectEntryTableSet(dataMode);

    // Settings of the header row.
    const JsonValue* header = LoadEntryListHeader(orgId, gameId, sportId);
    if (!header)
        return;
    const QString gameName = f.RowText(header, 0, QStringLiteral("GameName")).trimmed();
    const QString sportName = f.RowText(header, 0, QStringLiteral("SportName")).trimmed();
    const QString sportWord = f.RowText(header, 0, QStringLiteral("SportEnroll"));
    const bool boat = sportWord == QStringLiteral("赛艇") || sportWord == QStringLiteral("皮划艇")
                      || sportWord == QStringLiteral("激流回旋");
    DelegListWalk walk{f, RowList};
    walk.resultSwitch = !f.RowText(header, 0, QStringLiteral("NeedResult")).trimmed().isEmpty();
    walk.bibSwitch = !f.RowText(header, 0, QStringLiteral("NeedBibID")).trimmed().isEmpty();
    const EntryListLabels labels = ReadEntryListLabels(f, header);
    const int gameClass = StrictRowInt(f, header, 0, QStringLiteral("GameClass"));
    const int sourceType = f.RowInt(header, 0, QStringLiteral("EntrySourceType"));
    int type = StrictRowInt(f, header, 0, QStringLiteral("EntryListType"));
    // 0 and the types without a layout of their own list four to a row
    if (type < 1 || type > 4)
        type = 4;
    if (boat)
        type = 1;
    walk.type = type;
    walk.layout = DelegListLayoutOf(type, boat);

    // Scope of the reporting user.
    const std::optional<ReportUserScope> user = LoadReportUserScope(
        orgId, TScopeForm::Full, true,
        QStringLiteral("Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,a.Unit,b.SchoolName,UnitDeclare"));
    if (!user)
        return;
    const UnitScope scope = ResolveUnitScope(*user, gameClass, sourceType, dataMode, 20);
    const QString unit = scope.Unit.trimmed();
    OpenEntryListDocument(f, gameName, sportName, unit, dataMode, append,
                          {QStringLiteral("各代表队报名清单"), QStringLiteral("_报名清单"),
                           QStringLiteral("各 代 表 队 名 单"), QStringLiteral("报名清单")});
    std::optional<DelegListWaitCursor> wait;
    wait.emplace();
    f.rve->SetReadOnly(false);

    if (walk.bibSwitch) {
        QString count = QStringLiteral("select count(*) as Counts from %1").arg(tables.AthleteInfo);
        count += QStringLiteral(" where OrgID=%1 ").arg(DelegListQuoted(orgId));
        count += QStringLiteral(" and GameID=%1").arg(gameId);
        count += QStringLiteral(" and SportID=%1 ").arg(DelegListQuoted(sportId));
        count += QStringLiteral(" and BibID=0 ");
        const JsonValue* counted = f.OpenSqlRows(QStringLiteral("Counts"), count);
        if (counted && counted->isArray() && !counted->empty()
            && StrictRowInt(f, counted, 0, QStringLiteral("Counts")) > 0) {
            JsonValue request = f.SessionRequest(orgId);
            request.add("gameid", QString::number(gameId));
            request.add("sportid", sportId);
            request.add("testmode", QString::number(dataMode));
            request.add("functitle", "setbibid");
            f.CallInterfaceRows(QStringLiteral("Interface_Entry_Function"), QString(), &request);
        }
    }

    const QString fields =
        QStringLiteral("AthleteID;IsReserved;IsTeamMember;IsNonQuota;IsNonQuotab;DelegationID;Name;Gender;GroupGender;"
                       "DelegationName;EnrollID;Bone;SchoolGrade")
        + QStringLiteral(";GroupName;AthletesLimited;Height;Weight;IsNonLocal;IsFirstClass;ScoreType;Result;RankNo;"
                         "EntryName;EntryID;EntryNo;EventName;EventTypeNo;EntriesLimited")
        + QStringLiteral(";IsFetchin;AgreementDelegationID;DoubleDelegationID;ShirtNo;ShirtNo1;Position;LeftRight;"
                         "HandleType;HitNo;BibID;IsGoalKeeper;ResultTitle;Result2;ResultTitle2;Result3;ResultTitle3;"
                         "Result4;ResultTitle4");
    QString sql;
    if (type == 4)
        sql = QStringLiteral("select a.AthleteID,a.IsReserved,a.IsTeamMember,a.IsNonQuota,b.IsNonQuota as IsNonQuotab, "
                             "a.DelegationID,b.Name,b.Gender,b.Gender as GroupGender,e.DelegationName,b.EnrollID,"
                             "b.SchoolGrade,")
              + QStringLiteral(" case  when a.IsGenderX<>0 then b.Bone+b.Gender  when a.orgid='570' then "
                               "left(b.BirthDay,7) else b.Bone end as Bone,a.EventID,f.GroupShowOrder,e.ShowOrder,"
                               "case when b.Gender='M' or  b.Gender='男' then 1 when b.Gender='F' or b.Gender='女'  "
                               "then 2 else 3 end as GroupIndex, ");
    else
        sql = QStringLiteral("select a.AthleteID,a.IsReserved,a.IsTeamMember,a.IsNonQuota,b.IsNonQuota as IsNonQuotab, "
                             "a.DelegationID,b.Name,b.Gender ,b.Gender  as GroupGender,e.DelegationName,b.EnrollID,"
                             "b.SchoolGrade,")
              + QStringLiteral(" case when a.orgid='570' then left(b.BirthDay,7) else b.Bone end as Bone,a.EventID,"
                               "f.GroupShowOrder,e.ShowOrder,case when b.Gender='M' or  b.Gender='男' then 1 when "
                               "b.Gender='F' or b.Gender='女'  then 2 else 3 end as GroupIndex, ");
    sql += QStringLiteral(" f.GroupName,f.AthletesLimited,b.Height,b.Weight,b.IsNonLocal,b.IsFirstClass,b.ScoreType,"
                          "c.Result,c.RankNo,c.EntryName,a.EntryID,a.EntryNo,d.eventName,d.EventTypeNo,EntriesLimited ");
    sql += QStringLiteral(" ,b.IsFetchin,b.AgreementDelegationID,b.DoubleDelegationID,b.ShirtNo,b.ShirtNo1,b.Position,"
                          "b.LeftRight,b.HandleType,b.HitNo,b.BibID,b.IsGoalKeeper,c.ResultTitle,c.Result2,"
                          "c.ResultTitle2,c.Result3,c.ResultTitle3,c.Result4,c.ResultTitle4 ");
    sql += QStringLiteral(" from ((((%1 a ").arg(tables.EventAthletes);
    sql += QStringLiteral(" left outer join %1 b on a.OrgID=b.OrgID and a.GameID=b.GameID and a.AthleteID=b.AthleteID "
                          " and a.SportID=b.SportID )")
               .arg(tables.AthleteInfo);
    sql += QStringLiteral(" left outer join %1 c on a.OrgID=c.OrgID and a.GameID=c.GameID and a.SportID=c.SportID and "
                          "a.EventID=c.EventID and a.EntryID=c.EntryID )")
               .arg(tables.EventEntries);
    sql += QStringLiteral(" left outer join Info_Game_Sport_Events d on a.OrgID=d.OrgID and a.GameID=d.GameID and "
                          "a.SportID=d.SportID and a.EventID=d.EventID ) ");
    sql += QStringLiteral(" left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                          "a.DelegationID=e.DelegationID ) ");
    sql += QStringLiteral(" left outer join Info_Game_Sport_Groups f on a.OrgID=f.OrgID and a.GameID=f.GameID and "
                          "a.SportID=f.SportID and a.GroupID=f.GroupID  ");
    sql += QStringLiteral(" where a.OrgID=%1 ").arg(DelegListQuoted(orgId));
    sql += QStringLiteral(" and a.GameID=%1").arg(gameId);
    sql += QStringLiteral(" and a.SportID=%1 ").arg(DelegListQuoted(sportId));
    const bool school = SessionScope::ScopedBySchool(user->StaffType);
    if (!scope.Unit.isEmpty()) {
        if (school)
            sql += QStringLiteral("and  ( b.SchoolID=%1  or e.DelegationEnroll=%2  )")
                       .arg(DelegListQuoted(user->OrgSchoolID), DelegListQuoted(scope.Unit));
        else
            sql += QStringLiteral(" and e.DelegationEnroll=%1 ").arg(DelegListQuoted(scope.Unit));
        if (type != 4 && !scope.Declare.isEmpty())
            sql += QStringLiteral(" and b.Unit2=%1 ").arg(DelegListQuoted(scope.Declare));
    } else if (school) {
        sql += QStringLiteral(" and ( b.SchoolID=%1  or e.DelegationEnroll=''  )").arg(DelegListQuoted(user->OrgSchoolID));
    }
    // A section is the delegation an entry stands for: an athlete of another
    // delegation in its team (double scoring) is listed there, under its staff.
    sql += walk.bibSwitch
               ? QStringLiteral(" order by e.ShowOrder,a.DelegationID,f.GroupShowOrder,f.GroupName,GroupIndex,b.BibID,"
                                "b.Name,a.EventID")
               : QStringLiteral(" order by e.ShowOrder,a.DelegationID,f.GroupShowOrder,f.GroupName,GroupIndex,"
                                "b.ShirtNo1,b.Name,a.EventID");
    const JsonValue* rows = f.OpenSqlRows(fields, sql);
    if (!rows || !rows->isArray() || rows->empty())
        return;
    walk.rows = rows;

    // A table that a stopped build leaves open is placed by the dispatch.
    QString curDelegation, curDelegationId, curGroup, curGender, curPerson, curAthlete;
    DelegListStaffRows staff;
    const int count = static_cast<int>(rows->size());
    for (int r = 0; r < count; ++r) {
        const QString delegation = walk.trimmed(r, "DelegationName");
        const QString delegationId = walk.trimmed(r, "DelegationID");
        const QString name = walk.trimmed(r, "Name");
        const QString athlete = walk.trimmed(r, "AthleteID");
        const QString group = walk.trimmed(r, "GroupName");
        const QString gender = walk.trimmed(r, "GroupGender");
        const int eventType = walk.strict(r, "EventTypeNo");
        const int athletesLimited = walk.strict(r, "AthletesLimited");

        // two delegations of one name are still two sections
        if (r == 0 || delegation != curDelegation || delegationId != curDelegationId) {
            if (walk.tableOpen || !curDelegation.isEmpty()) {
                walk.closeTable();
                f.AddPaperLine(QString(), walk.layout.CellStyle, 0);
            }
            curGroup.clear();
            curGender.clear();
            curPerson.clear();
            curAthlete.clear();
            curDelegation = delegation;
            curDelegationId = delegationId;
            // an entry whose delegation the game does not list has no heading and no staff
            if (!delegation.isEmpty()) {
                f.AddPaperLine(delegation, 8, 1);
                if (!staff.Read)
                    DelegListReadStaff(f, staff, tables.Staff, orgId, gameId, sportId,
                                       scope.School ? user->OrgSchoolID : QString());
                DelegListStaffBlock(f, staff, orgId, delegationId);
                f.AddPaperLine(QStringLiteral("运 动 员："), 14, 0);
            }
        }
        if (!walk.tableOpen || group != curGroup || gender != curGender) {
            if (walk.tableOpen) {
                walk.closeTable();
                f.AddPaperLine(QString(), walk.layout.CellStyle, 0);
            }
            curGroup = group;
            curGender = gender;
            curPerson.clear();
            curAthlete.clear();
            QString groupHeading = group;
            if (DelegListIsWoman(gender))
                groupHeading += QStringLiteral("女子");
            else if (gender == QStringLiteral("M") || gender == QStringLiteral("男"))
                groupHeading += QStringLiteral("男子");
            f.AddPaperLine(groupHeading, 8, 0);
            walk.startTable();
        }
        f.rve->ApplyTextStyle(walk.layout.CellStyle);
        f.rve->ApplyParaStyle(0);
        // two athletes of one name are still two persons
        if (!walk.havePerson || name != curPerson || athlete != curAthlete) {
            walk.newPerson(r, eventType, athletesLimited);
            curPerson = name;
            curAthlete = athlete;
            walk.havePerson = true;
            ++walk.placed;
        } else {
            walk.furtherEvent(r, eventType);
        }
        if (f.IsWindows10)
            f.ProcessRowEvents();
    }
    if (walk.tableOpen) {
        walk.closeTable();
        f.rve->Change();
    }
    f.rve->InsertText(QString());
    WriteEntryListLegend(f, labels);
    wait.reset();
    if (finish)
        f.FinishDocument();
}
