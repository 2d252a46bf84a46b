#pragma once
// What every game list reads before it writes: the reporting user's scope,
// the entry tables of a data set and the rule that limits a list to one unit
// or one school, with the strict integer reader whose failure stops a build.

#include <QString>

class JsonValue;
class TRVE_Frame;

// Thrown by a build that cannot go on; the report dispatch catches it and
// finishes what was already written (see TReportForm::RunReportBuilder).
struct ReportBuildStop {
    QString Reason;
};

// A strict integer of a server row: a blank or non-numeric text stops the
// build with the field's name as the reason.
int StrictRowInt(const TRVE_Frame& frame, const JsonValue* rows, int row, const QString& field);

enum class TScopeForm { Short, Full };

// The user's staff row as the game lists read it.
struct ReportUserScope {
    int StaffType = 0;
    QString Unit;
    QString SchoolName;
    QString OrgSchoolID;
    QString UnitDeclare;
};

struct EntryTableSet {
    QString EventAthletes;
    QString EventEntries;
    QString AthleteInfo;
    QString Staff;
};
EntryTableSet SelectEntryTableSet(int dataMode);
// The data set's mark behind a document title ("_测试") and in a printed
// heading ("【测试】"); empty for the normal tables.
QString DataModeTitleMark(int dataMode);
QString DataModeHeadingMark(int dataMode);

struct UnitScope {
    QString Unit;     // empty: no unit limit
    QString Declare;  // applies only together with a unit
    bool School = false;  // role 30 without a unit: limited by the user's school
};
// schoolAbove is the EntrySourceType a school name needs to become the unit
// of a role-30 user in a game of the organisation: 0 for most lists, 20 for
// the entry lists per delegation and the athletes-per-event list.
UnitScope ResolveUnitScope(const ReportUserScope& user, int gameClass, int entrySourceType, int dataMode,
                           int schoolAbove = 0);

// The entry lists' shared pieces (per delegation, per event).
struct EntryListLabels {
    QString Quota;     // empty unless the sport limits non-quota athletes
    QString NonLocal;  // "外地户籍" unless the organisation names its own
};
EntryListLabels ReadEntryListLabels(const TRVE_Frame& frame, const JsonValue* header);

struct EntryListWords {
    QString WholeTitle;    // "各代表队报名清单"
    QString UnitTitle;     // "_报名清单", after the unit
    QString WholeHeading;  // "各 代 表 队 名 单"
    QString UnitHeading;   // "报名清单", after the unit
};
// A new titled document, or a page break when appended; then the heading.
void OpenEntryListDocument(TRVE_Frame& frame, const QString& gameName, const QString& sportName, const QString& unit,
                           int dataMode, bool append, const EntryListWords& words);
// "#" (base), "&" or "⊙" (two delegations) by the row's score type.
QString EntryListScoreMark(const TRVE_Frame& frame, const JsonValue* rows, int row);
// The closing legend of the marks.
void WriteEntryListLegend(TRVE_Frame& frame, const EntryListLabels& labels);

// The server's entry check of one game sport (all groups, normal data).
// Any answer, rows or none, is a passed check, its rows not read; false:
// no answer, the server's text in LastServerError.
bool RequestEntryCheck(TRVE_Frame& frame, const QString& orgId, int gameId, const QString& sportId);
