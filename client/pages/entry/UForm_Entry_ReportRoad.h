#pragma once
// The road of an SQL table report of the entry page: the composed texts
// handed to the report library in one call, the entry tables of a data set
// and the unit subtitle and filter that several lists share.

#include <QString>

struct EntryTableReport {
    QString Sql;
    QString Fields;
    QString Titles;
    QString Spec;
    QString SectionBreaks;  // empty: one table
    QString Title;
    QString Subtitle;
    int Orientation = 1;  // 1 landscape, 0 portrait
    int KeyWidth = 40;
};
// Shows the report in the library's window: the document is cleared first.
void ShowEntryTableReport(const EntryTableReport& report);

// The two entry tables that follow the data set.
struct EntryTablesOfDataSet {
    QString EventAthletes;
    QString AthleteInfo;
};
EntryTablesOfDataSet EntryTablesForDataSet(int dataSet);

// "单位：" and the session's unit.
QString EntryUnitSubtitle();
// Only the delegations registered under the session's unit.
QString EntryUnitFilter();
